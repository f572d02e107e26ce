// The run-time errors that controls raise for values they do not accept.
#pragma once

#include <cstdint>

#include "automation/AutomationError.h"

namespace kelvarin::ui {

inline constexpr int32_t kErrInvalidPropertyValue = 380;
inline constexpr int32_t kErrFormAlreadyShown = 400;
inline constexpr int32_t kErrInvalidRowValue = 30009;
inline constexpr int32_t kErrInvalidColValue = 30010;
inline constexpr int32_t kErrCannotRemoveLastRow = 30015;

// 380 "Invalid property value": a list index, spinner value or size out of its range.
AutomationError invalidPropertyValue();
// 400: a form that is already shown cannot be shown modally again.
AutomationError formAlreadyShown();
// 30009 / 30010: a grid row or column index outside the grid.
AutomationError invalidRowValue();
AutomationError invalidColValue();
// 30015: a grid keeps at least one row below its fixed row.
AutomationError cannotRemoveLastRow();

}  // namespace kelvarin::ui
