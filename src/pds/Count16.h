// The reader's 16-bit counters, which overflow as 16-bit arithmetic does.
#pragma once

#include <cstdint>

#include "automation/AutomationError.h"

namespace kelvarin::pds {

// Adds 1; past 32767 raises error 6 and leaves the counter as it was.
inline void addOne(int16_t& counter) {
    if (counter == INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    ++counter;
}

}  // namespace kelvarin::pds
