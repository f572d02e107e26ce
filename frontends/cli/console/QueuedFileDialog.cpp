// Where a file dialog's result comes from.
#include "frontends/cli/console/QueuedFileDialog.h"

namespace kelvarin::cli {

Text QueuedFileDialog::showOpen(const FileOpenRequest& request) {
    if (auto queued = m_choices->pop())
        return *queued;
    return m_fallback ? m_fallback->showOpen(request) : Text();
}

}  // namespace kelvarin::cli
