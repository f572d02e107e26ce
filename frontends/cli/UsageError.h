// The failure that ends a run with exit status 2: bad input, found before anything is done, or an
// action the editor refused.
#pragma once

#include <stdexcept>
#include <string>

namespace kelvarin::cli {

// A bad command line, a missing or malformed input file or script, or an action the dialog
// refused. The message is one line: what went wrong and where ("dict.json:4: ...").
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& message)
        : std::runtime_error(message), m_message(message) {}
    // The whole message; what() ends at a NUL quoted from an input.
    const std::string& message() const noexcept { return m_message; }

  private:
    std::string m_message;
};

// "SOURCE:LINE: message", the form of every error that points into an input file.
inline UsageError usageErrorAt(const std::string& source, long line, const std::string& message) {
    return UsageError(source + ":" + std::to_string(line) + ": " + message);
}

}  // namespace kelvarin::cli
