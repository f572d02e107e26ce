// The editor in the states its screenshots show, shared by the screenshot tool and the tests
// that check those states' geometry.
#pragma once

#include "tests/editor/EditorFixture.h"

namespace kelvarin::qt::test {

// Edit mode, both grids filled: a table function with four parameters and four properties.
kelvarin::test::FuncSpec weightedMean();
// An R function: its RScriptFile property first, as a host hands one over.
kelvarin::test::FuncSpec smoothSeries();

}  // namespace kelvarin::qt::test
