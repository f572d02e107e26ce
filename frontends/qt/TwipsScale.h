// Converts the control model's twips into the pixels of a screen.
#pragma once

#include <QRect>

#include "ui/Geometry.h"

class QScreen;

namespace kelvarin::qt {

class TwipsScale {
  public:
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kDesignDpi = 96.0;  // 15 twips per pixel

    explicit TwipsScale(double dotsPerInch = kDesignDpi) : m_dpi(dotsPerInch) {}
    // The scale of a screen's logical dpi; the design dpi when there is no screen.
    static TwipsScale forScreen(const QScreen* screen);

    // A length or coordinate, rounded to the nearest pixel.
    int pixels(ui::Twips twips) const;
    // A rectangle in form coordinates, in pixels relative to a parent whose top-left corner lies
    // at (originLeft, originTop) in form coordinates. Every edge is rounded in form coordinates,
    // so nested widgets and cells that share an edge in twips share it in pixels.
    QRect rect(const ui::Rect& formRect, ui::Twips originLeft = 0, ui::Twips originTop = 0) const;

  private:
    double m_dpi;
};

}  // namespace kelvarin::qt
