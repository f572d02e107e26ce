// What a modal window tells the window manager so that it is treated as a dialog: no minimize or
// maximize button, and no entry of its own in the task bar or pager.
#pragma once

class QWidget;

namespace kelvarin::qt {

// Sets the window's flags and hints; call before the window is first shown. On X11 the window
// type stays a dialog and its state asks to be left out of the task bar and the pager; other
// platforms keep what their dialog flags give.
void markAsDialogWindow(QWidget& window);

}  // namespace kelvarin::qt
