// The person at the terminal, asked to answer a box with OK and Cancel.
#pragma once

#include <istream>
#include <optional>
#include <ostream>

#include "platform/MessageBoxService.h"

namespace kelvarin::cli {

class Terminal {
  public:
    virtual ~Terminal() = default;
    // Shows the box and waits for OK or Cancel; nullopt when there is nobody to ask.
    virtual std::optional<MsgAnswer> ask(const MessageBoxRequest& request) = 0;
};

// Asks on `out` and reads lines from `in` when `interactive`: "ok"/"o" or an empty line (OK is
// the default button) answer OK, "cancel"/"c" Cancel, anything else asks again, and the end of
// the input answers Cancel, as closing the box would.
class StreamTerminal final : public Terminal {
  public:
    StreamTerminal(std::istream& in, std::ostream& out, bool interactive)
        : m_in(in), m_out(out), m_interactive(interactive) {}
    std::optional<MsgAnswer> ask(const MessageBoxRequest& request) override;

  private:
    std::istream& m_in;
    std::ostream& m_out;
    bool m_interactive;
};

// Whether standard input is a terminal.
bool stdinIsTerminal();

}  // namespace kelvarin::cli
