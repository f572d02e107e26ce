// The context of one run of the host program: this thread's services and state while it lasts.
#pragma once

#include <memory>

#include "automation/ThreadContext.h"
#include "frontends/cli/console/AnswerQueue.h"
#include "frontends/cli/console/Terminal.h"
#include "frontends/cli/console/Transcript.h"
#include "platform/Services.h"

namespace kelvarin::cli {

struct SessionOptions {
    std::shared_ptr<MessageBoxService> screenBoxes;   // on-screen boxes; console boxes when null
    std::shared_ptr<FileDialogService> screenDialog;  // asked when no choice is queued
    bool helpOnScreen = false;                        // opens the help viewer; else only records
    std::shared_ptr<Terminal> terminal;               // asked by console boxes; never when null
};

// The Linux production services (file system, R install lookup, process locale, libxml2) with
// boxes, file dialog and help that record into `transcript`. Console boxes answer from `answers`,
// file dialogs from `choices`. The thread's previous context comes back when the session ends.
class Session {
  public:
    // `locale` stands for the process locale when not null.
    explicit Session(SessionOptions options, std::shared_ptr<LocaleProvider> locale = nullptr);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::shared_ptr<Transcript> transcript = std::make_shared<Transcript>();
    std::shared_ptr<AnswerQueue> answers = std::make_shared<AnswerQueue>();
    std::shared_ptr<FileQueue> choices = std::make_shared<FileQueue>();

  private:
    ThreadContext m_context;
};

}  // namespace kelvarin::cli
