// Services that put everything the user is shown into the transcript, whoever answers it.
#pragma once

#include <memory>

#include "frontends/cli/console/Transcript.h"
#include "platform/FileDialogService.h"
#include "platform/HelpService.h"

namespace kelvarin::cli {

// Records each box with its answer and the source line current when it was shown. A box whose
// display fails is not recorded; the failure goes on to the caller.
class RecordingMessageBoxes final : public MessageBoxService {
  public:
    RecordingMessageBoxes(std::shared_ptr<MessageBoxService> shown,
                          std::shared_ptr<Transcript> transcript)
        : m_shown(std::move(shown)), m_transcript(std::move(transcript)) {}
    MsgAnswer show(const MessageBoxRequest& request) override;

  private:
    std::shared_ptr<MessageBoxService> m_shown;
    std::shared_ptr<Transcript> m_transcript;
};

class RecordingFileDialog final : public FileDialogService {
  public:
    RecordingFileDialog(std::shared_ptr<FileDialogService> shown,
                        std::shared_ptr<Transcript> transcript)
        : m_shown(std::move(shown)), m_transcript(std::move(transcript)) {}
    Text showOpen(const FileOpenRequest& request) override;

  private:
    std::shared_ptr<FileDialogService> m_shown;
    std::shared_ptr<Transcript> m_transcript;
};

// Records each help call, then opens the viewer when there is one (on screen); headless runs
// only record. The result is the viewer's, or 0.
class RecordingHelp final : public HelpService {
  public:
    RecordingHelp(std::shared_ptr<Transcript> transcript,
                  std::shared_ptr<HelpService> viewer = nullptr)
        : m_transcript(std::move(transcript)), m_viewer(std::move(viewer)) {}
    uintptr_t showHelp(uintptr_t owner, const Text& path, uint32_t command,
                       int32_t context) override;

  private:
    std::shared_ptr<Transcript> m_transcript;
    std::shared_ptr<HelpService> m_viewer;
};

}  // namespace kelvarin::cli
