// Creation of a function definition, loaded from the stored host dictionary.
#pragma once

#include <memory>

#include "model/clsFunction.h"

namespace kelvarin {

// A new clsFunction loaded from goSD's single-function keys (the editor and the package reader
// both make their functions here). Any failure, including no dictionary stored yet (error 91),
// is reported as "Error in Class_Initialize(clsFunction)", and the object keeps what was loaded
// before it. Never null.
std::shared_ptr<clsFunction> NewFunction();

}  // namespace kelvarin
