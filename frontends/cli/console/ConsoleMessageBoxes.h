// Message boxes without a screen: answered from the queue, then the terminal, else OK.
#pragma once

#include <memory>

#include "frontends/cli/console/AnswerQueue.h"
#include "frontends/cli/console/Terminal.h"

namespace kelvarin::cli {

// A box with OK alone is answered OK and takes nothing from the queue. A box with OK and Cancel
// takes the next queued answer; with none left it asks the terminal (none when null), and when
// there is nobody to ask it is answered OK.
class ConsoleMessageBoxes final : public MessageBoxService {
  public:
    ConsoleMessageBoxes(std::shared_ptr<AnswerQueue> answers, std::shared_ptr<Terminal> terminal)
        : m_answers(std::move(answers)), m_terminal(std::move(terminal)) {}
    MsgAnswer show(const MessageBoxRequest& request) override;

  private:
    std::shared_ptr<AnswerQueue> m_answers;
    std::shared_ptr<Terminal> m_terminal;
};

}  // namespace kelvarin::cli
