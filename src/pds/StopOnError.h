// The error handler shared by the reader's routines: report, stop the import, return false.
#pragma once

#include <utility>

#include "automation/Text.h"
#include "platform/ErrorReport.h"

namespace kelvarin::pds {

// Runs body, which returns whether it succeeded. An exception escaping body is reported
// under "Error in " + routine and sets bTerminateParsing, so the whole import ends. routine is a
// TextView or a literal (see runReported).
template <class Routine, class Body>
bool runStopping(const Routine& routine, bool& bTerminateParsing, Body&& body) noexcept {
    bool succeeded = false;
    if (!runReported(routine, [&] { succeeded = std::forward<Body>(body)(); })) {
        bTerminateParsing = true;
        return false;
    }
    return succeeded;
}

}  // namespace kelvarin::pds
