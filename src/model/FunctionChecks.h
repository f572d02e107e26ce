// Checks of a function's name and description and of one parameter or property name, in the
// editor's form (fixed messages) and the package import's form (skip-or-stop prompt).
#pragma once

#include <functional>

#include "automation/Text.h"

namespace kelvarin {

class clsFunction;

// Name: not empty, at most 100 units, general character rules; description: not empty (editor
// only), at most 250 units, none of the four forbidden text characters. The first failure is
// shown and gives false. In the import (bParsingPDS) Cancel on the prompt sets
// bTerminateParsing. beforeDescription, when given, runs between the name's checks and the
// description's (the import moves its source line to the DESCRIPTION attribute). No handler of
// its own.
bool CheckFuncNameDesc(clsFunction& oFunc, bool bParsingPDS, bool& bTerminateParsing,
                       const std::function<void()>& beforeDescription = {});

// A parameter (bIsParam) or property name of oFunc: not empty, at most 100 units, the
// character rules (R rules for an R function) and, for an R function, the R name rules. The
// first failure is shown and gives false. No handler of its own.
bool NameIsValid(const Text& name, bool bIsParam, clsFunction& oFunc, bool bParsingPDS,
                 bool& bTerminateParsing);
// True when NameIsValid passes name without showing anything; nothing is shown here.
bool NameIsPlainlyValid(const Text& name, const clsFunction& oFunc);

}  // namespace kelvarin
