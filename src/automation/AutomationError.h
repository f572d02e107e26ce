// The one fault type of the core: an automation error number with its description.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "automation/Text.h"

namespace kelvarin {

// Standard run-time error numbers the component raises.
namespace err {
inline constexpr int32_t kInvalidCall = 5;
inline constexpr int32_t kOverflow = 6;
inline constexpr int32_t kOutOfMemory = 7;
inline constexpr int32_t kSubscriptOutOfRange = 9;
inline constexpr int32_t kTypeMismatch = 13;
inline constexpr int32_t kInternalError = 51;
inline constexpr int32_t kObjectNotSet = 91;
inline constexpr int32_t kObjectRequired = 424;
inline constexpr int32_t kKeyExists = 457;
// Raised by the platform's services rather than by the component.
inline constexpr int32_t kPermissionDenied = 70;
inline constexpr int32_t kCannotCreateObject = 429;
}  // namespace err

class AutomationError : public std::exception {
  public:
    AutomationError(int32_t number, Text description);

    // The error with its standard description ("Overflow", "Type mismatch", ...).
    static AutomationError standard(int32_t number);

    int32_t number() const noexcept { return m_number; }
    const Text& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

  private:
    int32_t m_number;
    Text m_description;
    std::string m_what;
};

// The standard description of a number; empty text for numbers without one.
Text standardDescription(int32_t number);

// Maps whatever is in flight to an AutomationError: bad_alloc -> 7, other std exceptions -> 51
// with their what() text, unknown exceptions -> 51.
AutomationError toAutomationError(std::exception_ptr error);

}  // namespace kelvarin
