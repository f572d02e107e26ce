// Transcript recording around the services that show something.
#include "frontends/cli/console/RecordingServices.h"

namespace kelvarin::cli {

MsgAnswer RecordingMessageBoxes::show(const MessageBoxRequest& request) {
    // The box is shown first because the record needs its answer; if show throws, no entry is
    // made.
    const MsgAnswer answer = m_shown->show(request);
    m_transcript->record(MessageRecord{request.title, request.text, request.buttons, request.icon,
                                       answer, request.sourceLine});
    return answer;
}

Text RecordingFileDialog::showOpen(const FileOpenRequest& request) {
    Text result = m_shown->showOpen(request);
    // A cancelled dialog is recorded too, with its empty result.
    m_transcript->record(FileDialogRecord{request.title, request.filter, result});
    return result;
}

uintptr_t RecordingHelp::showHelp(uintptr_t owner, const Text& path, uint32_t command,
                                  int32_t context) {
    // Recorded before the viewer is called, so the entry exists even with no viewer or when the
    // viewer returns 0. runTopic takes this entry as the sign that the topic opened.
    m_transcript->record(HelpRecord{path, context});
    return m_viewer ? m_viewer->showHelp(owner, path, command, context) : 0;
}

}  // namespace kelvarin::cli
