// The system's file-open dialog.
#pragma once

#include <cstdint>

#include "automation/Text.h"

namespace kelvarin {

inline constexpr int32_t kOfnHideReadOnly = 4;

struct FileOpenRequest {
    Text title;
    Text filter;  // "Description|pattern|" pairs, e.g. u"PDS Files (*.pds)|*.pds|"
    int32_t flags = kOfnHideReadOnly;
    Text initialFileName;
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen path, or empty text when the user cancelled. A name of a file that does not
    // exist is accepted. Failing to show the dialog raises an AutomationError.
    virtual Text showOpen(const FileOpenRequest& request) = 0;
};

}  // namespace kelvarin
