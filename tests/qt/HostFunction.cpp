// Host dictionaries for the editor's on-screen scenarios and screenshots: functions a person
// would plausibly edit, long enough to fill both grids.
#include "tests/qt/HostFunction.h"

#include "component/KeyScheme.h"

namespace kelvarin::qt::test {

// Turns a function description into the flat, numbered keys of a host dictionary, and supplies two
// ready descriptions to feed it. The single values go first, then a count and one group of keys
// per parameter, then the same for the properties. Enumerations are stored as int32_t, flags and
// counts as int16_t. Nothing is removed, so a dictionary that held a longer function keeps its
// higher-numbered keys, and only the counts tell where the lists end.
void putHostFunction(HostDictionary& oSD, const HostFunction& function) {
    oSD.setItem(Text(keys::kFuncName), function.name);
    oSD.setItem(Text(keys::kFuncDesc), function.desc);
    oSD.setItem(Text(keys::kMode), static_cast<int32_t>(function.mode));
    oSD.setItem(Text(keys::kIsOrderSig), int16_t{0});
    oSD.setItem(Text(keys::kRepCnt), int16_t{0});
    oSD.setItem(Text(keys::kParamCount), static_cast<int16_t>(function.params.size()));
    for (std::size_t j = 0; j < function.params.size(); ++j) {
        // Keys count from 1 while the vector counts from 0: params[0] goes under number 1, and
        // with four parameters the last number is 4, equal to the count above.
        const auto n = static_cast<int32_t>(j + 1);
        const HostParam& p = function.params[j];
        oSD.setItem(numberedKey(keys::kParamName, n), p.name);
        oSD.setItem(numberedKey(keys::kParamType, n), static_cast<int32_t>(p.type));
        oSD.setItem(numberedKey(keys::kDataType, n), static_cast<int32_t>(p.dataType));
        oSD.setItem(numberedKey(keys::kIOType, n), static_cast<int32_t>(p.ioType));
    }
    oSD.setItem(Text(keys::kPropCount), static_cast<int16_t>(function.props.size()));
    for (std::size_t j = 0; j < function.props.size(); ++j) {
        const auto n = static_cast<int32_t>(j + 1);
        const HostProp& p = function.props[j];
        oSD.setItem(numberedKey(keys::kPropName, n), p.name);
        oSD.setItem(numberedKey(keys::kPropType, n), static_cast<int32_t>(p.type));
        oSD.setItem(numberedKey(keys::kDefValue, n), p.defValue);
        oSD.setItem(numberedKey(keys::kPropDesc, n), p.desc);
    }
}

HostFunction weightedMean() {
    // The values are matched to members by position, in the order HostFunction, HostParam and
    // HostProp declare them, so reordering a struct changes what they mean.
    return {u"WeightedMean",
            u"Mean of a column, each value weighted by a second column",
            fmTable,
            {{u"values", ptVector, daDouble, ioInput},
             {u"weights", ptVector, daDouble, ioInput},
             {u"label", ptScalar, daBstr, ioInput},
             {u"mean", ptScalar, daDouble, ioOutput}},
            {{u"digits", prLong, u"2", u"Decimal places of the result"},
             {u"trim", prDouble, u"0.1", u"Share of extreme values left out"},
             {u"method", prBstr, u"arithmetic", u"arithmetic or geometric"},
             {u"skipEmpty", prBool, u"true", u"Leave out records without a weight"}}};
}

HostFunction smoothSeries() {
    return {u"SmoothSeries",
            u"Smooths a series with a local regression fitted in R",
            fmTable,
            {{u"series", ptVector, daDouble, ioInput}, {u"smoothed", ptVector, daDouble, ioOutput}},
            {{u"RScriptFile", prBstr, u"/opt/vintrel/scripts/smooth.R",
              u"The R script that does the work"},
             {u"span", prDouble, u"0.75", u"Share of the points in each local fit"}}};
}

}  // namespace kelvarin::qt::test
