// The system's file-open dialog (GetOpenFileNameW).
#pragma once

#include "adapters/windows/DialogOwner.h"
#include "platform/FileDialogService.h"

namespace kelvarin::windows {

// Cancel is an empty result; a dialog that fails (CommDlgExtendedError is not 0) raises error 5
// with the dialog's error code, so a failure never passes for a Cancel. Owned by the owner's
// window when it names one.
class CommonFileDialog final : public FileDialogService {
  public:
    explicit CommonFileDialog(DialogOwner owner = {}) : m_owner(std::move(owner)) {}
    Text showOpen(const FileOpenRequest& request) override;

  private:
    DialogOwner m_owner;
};

// "Description|pattern|" pairs as the dialog takes them: NUL-separated, ending in two NULs.
std::wstring dialogFilter(const Text& filter);

}  // namespace kelvarin::windows
