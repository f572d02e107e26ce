// The Qt grid as assistive technology reads it: a table interface over the model's cells,
// installed through a QAccessible factory, and the events that tell a screen reader what changed.
#pragma once

#include "ui/Change.h"

namespace kelvarin::qt {

class GridWidget;

// Installs the factory once per process; the grid widgets' interfaces come from it.
void installGridAccessibility();

// The grid took the focus: its current cell is the focus of assistive technology.
void announceGridFocus(GridWidget& grid);
// After a change of the grid: focus, selection and text events.
void announceGridChange(GridWidget& grid, const ui::ChangeNotice& notice);

}  // namespace kelvarin::qt
