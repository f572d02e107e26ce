// Twips to pixels, by the screen's logical dpi.
#include "frontends/qt/TwipsScale.h"

#include <QScreen>
#include <cmath>

namespace kelvarin::qt {

// Converts twips to whole pixels as twips * dpi / 1440, with rect building on pixels for its
// edges.
TwipsScale TwipsScale::forScreen(const QScreen* screen) {
    return TwipsScale(screen != nullptr ? screen->logicalDotsPerInch() : kDesignDpi);
}

int TwipsScale::pixels(ui::Twips twips) const {
    return static_cast<int>(std::lround(twips * m_dpi / kTwipsPerInch));
}

QRect TwipsScale::rect(const ui::Rect& formRect, ui::Twips originLeft, ui::Twips originTop) const {
    const int left = pixels(formRect.left);
    const int top = pixels(formRect.top);
    // Sizes are differences of rounded edges: at 96 dpi, left 20 and right 40 give 1 and 3, so
    // width 2.
    return {left - pixels(originLeft), top - pixels(originTop), pixels(formRect.right()) - left,
            pixels(formRect.bottom()) - top};
}

}  // namespace kelvarin::qt
