// The window that owns the message boxes and file dialogs: a front end that shows forms names
// the one running (the editor's dialog); null means none, and the boxes are task-modal.
#pragma once

#include <functional>

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::windows {

using DialogOwner = std::function<HWND()>;

// The owner now; null when there is no provider or it names none.
inline HWND currentOwner(const DialogOwner& owner) {
    return owner ? owner() : nullptr;
}

}  // namespace kelvarin::windows
