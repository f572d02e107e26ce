// A function as a host lists it in the single-function keys of its dictionary.
#pragma once

#include <vector>

#include "automation/HostDictionary.h"
#include "automation/Text.h"
#include "model/Enumerations.h"

namespace kelvarin::qt::test {

struct HostParam {
    Text name;
    enumParamType type = ptScalar;
    enumDataType dataType = daDouble;
    enumIOType ioType = ioInput;
};

struct HostProp {
    Text name;
    enumPropType type = prLong;
    Text defValue;
    Text desc;
};

struct HostFunction {
    Text name;
    Text desc;
    enumFuncMode mode = fmTable;
    std::vector<HostParam> params;
    std::vector<HostProp> props;
};

// Writes the function's keys with the subtypes a host uses; "Operation" is the caller's.
void putHostFunction(HostDictionary& oSD, const HostFunction& function);

// Edit mode, both grids filled: a table function with four parameters and four properties.
HostFunction weightedMean();
// An R function: its RScriptFile property first, as a host hands one over.
HostFunction smoothSeries();

}  // namespace kelvarin::qt::test
