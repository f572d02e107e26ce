// Twips to pixels, by the screen's logical dpi.
#include "frontends/qt/ScreenScale.h"

#include <QScreen>

namespace kelvarin::qt {

ui::TwipsScale screenScale(const QScreen* screen) {
    return ui::TwipsScale(screen != nullptr ? screen->logicalDotsPerInch()
                                            : ui::TwipsScale::kDesignDpi);
}

}  // namespace kelvarin::qt
