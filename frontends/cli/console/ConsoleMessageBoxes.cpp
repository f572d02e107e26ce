// Where a console box's answer comes from.
#include "frontends/cli/console/ConsoleMessageBoxes.h"

namespace kelvarin::cli {

MsgAnswer ConsoleMessageBoxes::show(const MessageBoxRequest& request) {
    if (request.buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (auto queued = m_answers->pop())
        return *queued;
    if (m_terminal) {
        if (auto asked = m_terminal->ask(request))
            return *asked;
    }
    return MsgAnswer::Ok;
}

}  // namespace kelvarin::cli
