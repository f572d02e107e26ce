// The file-open dialog as Qt shows it.
#pragma once

#include "platform/FileDialogService.h"

namespace kelvarin::qt {

// Qt's own file dialog (the same on every desktop, unlike the native ones, some of which refuse
// a file that does not exist): the request's title and filters, any file name accepted, the
// chosen path with native separators, empty text on Cancel. Raises error 5 off the GUI thread.
class QtFileDialog final : public FileDialogService {
  public:
    Text showOpen(const FileOpenRequest& request) override;
};

}  // namespace kelvarin::qt
