// Text comparison that ignores letter case, as the component's case-blind rules need it.
#pragma once

#include "automation/Text.h"

namespace kelvarin {

// Equal after simple one-to-one case folding of Latin (Basic, Latin-1, Extended-A), Greek and
// Cyrillic letters; every other character must match exactly. Lengths must be equal.
bool equalsIgnoreCase(TextView a, TextView b) noexcept;

}  // namespace kelvarin
