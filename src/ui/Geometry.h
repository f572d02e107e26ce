// Lengths and rectangles of the control model, in twips (1/1440 inch), as the form is designed.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kelvarin::ui {

using Twips = int32_t;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    Twips right() const { return left + width; }
    Twips bottom() const { return top + height; }
    Rect offsetBy(Twips dx, Twips dy) const { return {left + dx, top + dy, width, height}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The common part of two rectangles; an empty overlap has zero width or height.
inline Rect intersect(const Rect& a, const Rect& b) {
    const Twips left = std::max(a.left, b.left);
    const Twips top = std::max(a.top, b.top);
    const Twips right = std::min(a.right(), b.right());
    const Twips bottom = std::min(a.bottom(), b.bottom());
    return {left, top, std::max<Twips>(0, right - left), std::max<Twips>(0, bottom - top)};
}

}  // namespace kelvarin::ui
