// Lengths and rectangles of the control model, in twips (1/1440 inch), as the form is designed.
#pragma once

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

}  // namespace kelvarin::ui
