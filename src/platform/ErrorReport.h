// The component's one error-report convention: "0x<HEX>: <description>", OK only,
// titled "Error in <operation>".
#pragma once

#include <exception>
#include <utility>

#include "automation/AutomationError.h"
#include "automation/Text.h"

namespace kelvarin {

// The start of every error report's title; the operation's name follows.
inline constexpr char16_t kErrorReportTitle[] = u"Error in ";

// "0x" + upper-case hex without leading zeros (negatives as 32-bit two's complement) + ": " + text.
Text errorReportText(int32_t number, const Text& description);

// Shows the report of `error` titled "Error in " + operation. Never throws: a failure of the
// message box itself is swallowed here, since there is nowhere left to report it.
void reportError(TextView operation, const AutomationError& error) noexcept;
// The same for whatever exception is in flight; call it from a catch block.
void reportCurrentException(TextView operation) noexcept;

// Runs body; any exception is reported under `operation`. Returns whether body completed.
template <class Body>
bool runReported(TextView operation, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        reportCurrentException(operation);
        return false;
    }
}
// The same for a name written as a literal, whose length is counted only when a report is made:
// the readers run every attribute through here.
template <class Body>
bool runReported(const char16_t* operation, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        reportCurrentException(TextView(operation));
        return false;
    }
}

}  // namespace kelvarin
