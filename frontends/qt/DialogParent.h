// The window a new dialog belongs to.
#pragma once

class QWidget;

namespace kelvarin::qt {

// The modal dialog on top (the editor, while it runs), else the active window; null when the
// application shows none. A dialog with an owner is centred over it, stays above it and is kept
// out of the task bar.
QWidget* dialogParent();

}  // namespace kelvarin::qt
