// One function of an import's output, in the form the editor reads, for `edit --function N`.
#pragma once

#include <cstdint>
#include <memory>

#include "automation/Dictionary.h"

namespace kelvarin::cli {

// Function n of a multi-function dictionary: each key base + n becomes base, each key base +
// n + "_" + j becomes base + j, values unchanged; "Operation" 1 (an existing function is edited)
// and the other functions' names under "FuncCount" and "FuncName" + i, so the editor checks the
// name against the rest of the package. Raises UsageError when there is no "FuncName" + n.
std::shared_ptr<Dictionary> importedFunctionForEditing(const HostDictionary& imported, int16_t n);

}  // namespace kelvarin::cli
