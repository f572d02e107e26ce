// The run-time error the editor raises of its own.
#pragma once

#include <cstdint>

#include "automation/AutomationError.h"

namespace kelvarin {

inline constexpr int32_t kErrUnexpectedGridColumn = 1;

// 1: a click in a grid column that has no in-cell editor.
inline AutomationError unexpectedGridColumn() {
    return AutomationError(kErrUnexpectedGridColumn, u"Unexpected grid column selected.");
}

}  // namespace kelvarin
