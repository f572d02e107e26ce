// Prompting on a terminal for the answer of a box.
#include "frontends/cli/console/Terminal.h"

#include <unistd.h>

#include <cctype>
#include <string>

#include "frontends/cli/console/ReadableOutput.h"

namespace kelvarin::cli {

// Each pass of the loop prompts again and reads one line, so the loop ends only on a recognised
// answer or a failed read.
std::optional<MsgAnswer> StreamTerminal::ask(const MessageBoxRequest& request) {
    if (!m_interactive)
        return std::nullopt;
    printMessage(m_out, {request.title, request.text, request.buttons, request.icon}, false);
    for (;;) {
        m_out << "OK or Cancel? [ok] " << std::flush;
        std::string line;
        // A stream that has failed would fail again on each further read, so this return also
        // keeps the loop from spinning.
        if (!std::getline(m_in, line)) {
            m_out << "\n";
            return MsgAnswer::Cancel;
        }
        // Input with CRLF line ends leaves the '\r' here, and "ok\r" would match no answer.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        for (auto& c : line)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (line.empty() || line == "ok" || line == "o")
            return MsgAnswer::Ok;
        if (line == "cancel" || line == "c")
            return MsgAnswer::Cancel;
    }
}

bool stdinIsTerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

}  // namespace kelvarin::cli
