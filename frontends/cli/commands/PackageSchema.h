// The published package schema, which the program carries for `check --schema`.
#pragma once

#include <string_view>

namespace kelvarin::cli {

// docs/schema/pds.xsd as it was when the program was built.
std::string_view packageSchema();

}  // namespace kelvarin::cli
