// Runs a parsed action script against the editor while it is shown headless.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "frontends/cli/UsageError.h"
#include "frontends/cli/console/AnswerQueue.h"
#include "frontends/cli/console/Transcript.h"
#include "frontends/cli/script/ActionScript.h"

namespace kelvarin::ui {
class UserActionDriver;
}

namespace kelvarin::cli {

// The most a script's run may record in its transcript (Transcript::bytes), so that what a run
// holds and prints stays bounded whatever the script repeats: about 3,900 dumps of the editor.
inline constexpr std::size_t kMaxTranscriptBytes = std::size_t{16} << 20U;

// The script went past kMaxTranscriptBytes: a UsageError whose transcript explains nothing.
class TranscriptLimitError : public UsageError {
  public:
    using UsageError::UsageError;
};

// The steps run in order: user actions go to the driver, `answer` and `file` queue results for
// the boxes and dialogs that later actions bring up, `dump` records the form's state. An action
// the driver refuses (hidden, disabled or unknown control, or the dialog already closed), and a
// step after which the transcript holds more than maxTranscriptBytes (TranscriptLimitError), stop
// the script with a UsageError "SOURCE:LINE: ..."; the modal host then closes the dialog.
//
// The script's text is parsed again line by line as it runs, so the run holds the text and one
// step at a time; it must have been checked already (parseActionScript or forEachScriptStep).
class ScriptRunner {
  public:
    ScriptRunner(std::string script, std::string source, std::shared_ptr<AnswerQueue> answers,
                 std::shared_ptr<FileQueue> files, std::shared_ptr<Transcript> transcript,
                 std::size_t maxTranscriptBytes = kMaxTranscriptBytes);

    void operator()(ui::UserActionDriver& driver) const;

  private:
    void run(const ScriptAction& action, ui::UserActionDriver& driver) const;

    std::shared_ptr<const std::string> m_script;  // shared by the copies a std::function makes
    std::string m_source;
    std::shared_ptr<AnswerQueue> m_answers;
    std::shared_ptr<FileQueue> m_files;
    std::shared_ptr<Transcript> m_transcript;
    std::size_t m_maxTranscriptBytes;
};

}  // namespace kelvarin::cli
