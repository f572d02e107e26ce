// Function definitions written as a PDS document.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/clsFunction.h"

namespace kelvarin::pdswrite {

// A UTF-8 PDS document with an XML declaration and one function object per function, in order:
// the definition with the declared counts, every parameter with its INDEX, a data type for every
// parameter, and every property. Default values are written in the neutral forms of
// pdsformat/NeutralValues.h, read from their text under this thread's user locale. The functions
// must have passed ExportCheck (raises 13 for a default that is not of its type, 9 for a coded
// value outside its table). Needs this thread's tables (InitGlobals).
std::string WritePackage(const std::vector<std::shared_ptr<clsFunction>>& colFuncs);

}  // namespace kelvarin::pdswrite
