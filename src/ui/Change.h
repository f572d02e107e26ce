// Change notices, so that a renderer follows the control model without polling it.
#pragma once

#include <cstdint>
#include <functional>

namespace kelvarin::ui {

class Control;

enum class Change {
    // Any control.
    Geometry,
    Caption,
    Visible,
    Enabled,
    ZOrder,
    // Text boxes, combo boxes, check boxes, option buttons, spinners.
    Text,
    Selection,
    Value,
    List,
    ListIndex,
    Range,
    // Grids: Cell names the cell in row and col; Layout covers rows, columns, their sizes and the
    // scroll-bar setting.
    Cell,
    Layout,
    CurrentCell,
    Scroll,
    // The form; control is the newly focused control (or null) for Focus, null for the rest.
    Focus,
    FormCaption,
    ClientSize,
    KeyPreview,
    Loaded,  // every control is back in its designed state: re-read them all
    Shown,
    Unloaded,
};

struct ChangeNotice {
    const Control* control = nullptr;
    Change change = Change::Geometry;
    int16_t row = -1;
    int16_t col = -1;
};

// Runs after the state has changed and before the control's own event, if any, is raised.
using ChangeHook = std::function<void(const ChangeNotice&)>;

}  // namespace kelvarin::ui
