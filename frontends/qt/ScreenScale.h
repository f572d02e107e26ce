// The twips scale of a Qt screen, and the model's pixel rectangles as Qt's.
#pragma once

#include <QRect>

#include "ui/TwipsScale.h"

class QScreen;

namespace kelvarin::qt {

// The scale of a screen's logical dpi; the design dpi when there is no screen.
ui::TwipsScale screenScale(const QScreen* screen);

inline QRect toQRect(const ui::PixelRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace kelvarin::qt
