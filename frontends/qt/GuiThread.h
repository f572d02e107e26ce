// The precondition of every Qt dialog: a QApplication, used from its own thread.
#pragma once

namespace kelvarin::qt {

// Raises error 5 when there is no QApplication or this is not its thread, so a misplaced call
// fails clearly instead of crashing inside Qt.
void requireGuiThread();

}  // namespace kelvarin::qt
