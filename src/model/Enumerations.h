// The published enumerations of the definition model; values are part of the host contract.
#pragma once

#include <cstdint>

namespace kelvarin {

enum enumFuncMode : int32_t { fmSimple = 0, fmTable = 1, fmAggregation = 2 };

// The plug-in object type the host receives as "FPType": the mode combined with whether every
// parameter is numeric (the NN kinds are the non-numeric simple and table functions).
enum enumFuncObjType : int32_t {
    ftSimple = 0,
    ftGeneric = 1,
    ftAggregation = 2,
    ftNNSimple = 3,
    ftNNGeneric = 4
};

enum enumParamType : int32_t { ptScalar = 0, ptVector = 1 };

enum enumDataType : int32_t { daDouble = 0, daDate = 1, daBstr = 2 };

enum enumIOType : int32_t { ioInput = 0, ioOutput = 1 };

enum enumPropType : int32_t {
    prByte = 0,
    prShort = 1,
    prLong = 2,
    prFloat = 3,
    prDouble = 4,
    prBstr = 5,
    prBool = 6,
    prDate = 7
};

}  // namespace kelvarin
