// Test helpers for the conversions: the error number an expression raises.
#pragma once

#include <cstdint>

#include "automation/AutomationError.h"

namespace kelvarin::testing {

// Runs f and returns the number of the AutomationError it raised, or 0 when it raised none.
template <class F>
int32_t errorOf(F&& f) {
    try {
        f();
        return 0;
    } catch (const AutomationError& e) {
        return e.number();
    }
}

}  // namespace kelvarin::testing
