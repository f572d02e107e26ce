// The file dialog without a screen: it returns the queued choices in order.
#pragma once

#include <memory>

#include "frontends/cli/console/AnswerQueue.h"
#include "platform/FileDialogService.h"

namespace kelvarin::cli {

// With nothing queued, the dialog goes to `fallback` (the on-screen dialog) when there is one,
// and is cancelled otherwise.
class QueuedFileDialog final : public FileDialogService {
  public:
    QueuedFileDialog(std::shared_ptr<FileQueue> choices,
                     std::shared_ptr<FileDialogService> fallback = nullptr)
        : m_choices(std::move(choices)), m_fallback(std::move(fallback)) {}
    Text showOpen(const FileOpenRequest& request) override;

  private:
    std::shared_ptr<FileQueue> m_choices;
    std::shared_ptr<FileDialogService> m_fallback;
};

}  // namespace kelvarin::cli
