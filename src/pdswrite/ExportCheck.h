// The checks a function passes before it goes into a package: the reader's, in package mode,
// and that the package can carry every value unchanged.
#pragma once

#include <optional>
#include <unordered_set>

#include "automation/Text.h"
#include "model/clsFunction.h"

namespace kelvarin::pdswrite {

// One check per package: a function is checked against the functions accepted before it.
// Needs this thread's tables and locale (InitGlobals).
class ExportCheck {
  public:
    // nullopt when the package reader, reading oFunc back after the functions accepted so far,
    // would load it with every value as it is; oFunc's default values are then in their
    // checked form, and its name is taken. Otherwise the reason, in the reader's words where the
    // reader would reject the function; a refused function takes no name. Runs the model's
    // package-mode checks with this thread's boxes recorded instead of shown; never throws.
    std::optional<Text> refusal(clsFunction& oFunc);

  private:
    std::unordered_set<Text> m_names;
};

}  // namespace kelvarin::pdswrite
