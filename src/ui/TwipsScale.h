// Converts the control model's twips into a screen's pixels, for every renderer alike.
#pragma once

#include "ui/Geometry.h"

namespace kelvarin::ui {

// A rectangle in pixels: position relative to a parent, and size.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class TwipsScale {
  public:
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kDesignDpi = 96.0;  // 15 twips per pixel

    explicit TwipsScale(double dotsPerInch = kDesignDpi) : m_dpi(dotsPerInch) {}

    // A length or coordinate, rounded to the nearest pixel.
    int pixels(Twips twips) const;
    // A rectangle in form coordinates, in pixels relative to a parent whose top-left corner lies
    // at (originLeft, originTop) in form coordinates. Every edge is rounded in form coordinates,
    // so nested windows and cells that share an edge in twips share it in pixels.
    PixelRect rect(const Rect& formRect, Twips originLeft = 0, Twips originTop = 0) const;

  private:
    double m_dpi;
};

}  // namespace kelvarin::ui
