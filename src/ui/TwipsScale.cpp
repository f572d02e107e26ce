// Twips to pixels at a given dpi.
#include "ui/TwipsScale.h"

#include <cmath>

namespace kelvarin::ui {

// Turns twips into whole pixels, as dots per inch over twips per inch, rounding halves away from
// zero.
int TwipsScale::pixels(Twips twips) const {
    return static_cast<int>(std::lround(twips * m_dpi / kTwipsPerInch));
}

PixelRect TwipsScale::rect(const Rect& formRect, Twips originLeft, Twips originTop) const {
    // Sizes are differences of rounded edges: at 96 dpi, edges 7 and 23 become 0 and 2, so the
    // width is 2, although 16 twips alone round to 1.
    const int left = pixels(formRect.left);
    const int top = pixels(formRect.top);
    return {left - pixels(originLeft), top - pixels(originTop), pixels(formRect.right()) - left,
            pixels(formRect.bottom()) - top};
}

}  // namespace kelvarin::ui
