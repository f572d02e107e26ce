// Every key the component reads from or writes to the host dictionary is built here, with the
// exact value subtypes and the exact choice between item assignment and Add.
#include "component/KeyScheme.h"

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "model/ModelState.h"
#include "model/clsFunction.h"

namespace kelvarin {
namespace {

Variant key(TextView base) {
    return Variant(Text(base));
}

Text readText(HostDictionary& oSD, const Variant& k) {
    return conv::toText(oSD.item(k), userLocale());
}
int16_t readI2(HostDictionary& oSD, const Variant& k) {
    return conv::toI2(oSD.item(k), userLocale());
}
int32_t readI4(HostDictionary& oSD, const Variant& k) {
    return conv::toI4(oSD.item(k), userLocale());
}

// keyOf builds a parameter or property key from a base name and j.
template <class KeyOf>
void readParameters(HostDictionary& oSD, clsFunction& oFunc, int16_t count, KeyOf keyOf) {
    for (int32_t j = 1; j <= count; ++j) {
        auto oParam = std::make_shared<clsParameter>();
        oParam->paramName(readText(oSD, keyOf(keys::kParamName, j)));
        oParam->paramType(static_cast<enumParamType>(readI4(oSD, keyOf(keys::kParamType, j))));
        oParam->dataType(static_cast<enumDataType>(readI4(oSD, keyOf(keys::kDataType, j))));
        oParam->ioType(static_cast<enumIOType>(readI4(oSD, keyOf(keys::kIOType, j))));
        oFunc.AddParam(std::move(oParam));
    }
}

// AddProp marks the function as an R function when the reserved property arrives.
template <class KeyOf>
void readProperties(HostDictionary& oSD, clsFunction& oFunc, int16_t count, KeyOf keyOf) {
    for (int32_t j = 1; j <= count; ++j) {
        auto oProp = std::make_shared<clsProperty>();
        oProp->propName(readText(oSD, keyOf(keys::kPropName, j)));
        oProp->propType(static_cast<enumPropType>(readI4(oSD, keyOf(keys::kPropType, j))));
        oProp->defValue(readText(oSD, keyOf(keys::kDefValue, j)));
        oProp->propDesc(readText(oSD, keyOf(keys::kPropDesc, j)));
        oFunc.AddProp(std::move(oProp));
    }
}

// One function in the protocol's order; fnKey builds its function-level keys, keyOf the others.
template <class FnKey, class KeyOf>
void readFunctionKeys(HostDictionary& oSD, clsFunction& oFunc, FnKey fnKey, KeyOf keyOf) {
    oFunc.funcName(readText(oSD, fnKey(keys::kFuncName)));
    oFunc.funcDesc(readText(oSD, fnKey(keys::kFuncDesc)));
    oFunc.funcMode(static_cast<enumFuncMode>(readI4(oSD, fnKey(keys::kMode))));
    oFunc.repCnt(readI2(oSD, fnKey(keys::kRepCnt)));
    oFunc.isOrderSig(readI2(oSD, fnKey(keys::kIsOrderSig)));
    readParameters(oSD, oFunc, readI2(oSD, fnKey(keys::kParamCount)), keyOf);
    readProperties(oSD, oFunc, readI2(oSD, fnKey(keys::kPropCount)), keyOf);
}

// The parameter and property keys of one function; keyOf builds a key from a base name and j.
template <class KeyOf>
void addParams(HostDictionary& oSD, const clsFunction& oFunc, KeyOf keyOf) {
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j) {
        const auto oParam = oFunc.GetParam(static_cast<int16_t>(j));
        oSD.add(keyOf(keys::kParamName, j), oParam->paramName());
        oSD.add(keyOf(keys::kParamType, j), static_cast<int32_t>(oParam->paramType()));
        oSD.add(keyOf(keys::kDataType, j), static_cast<int32_t>(oParam->dataType()));
        oSD.add(keyOf(keys::kIOType, j), static_cast<int32_t>(oParam->ioType()));
    }
}

template <class KeyOf>
void addProps(HostDictionary& oSD, const clsFunction& oFunc, KeyOf keyOf) {
    for (int32_t j = 1; j <= oFunc.propCnt(); ++j) {
        const auto oProp = oFunc.GetProp(static_cast<int16_t>(j));
        oSD.add(keyOf(keys::kPropName, j), oProp->propName());
        oSD.add(keyOf(keys::kPropType, j), static_cast<int32_t>(oProp->propType()));
        oSD.add(keyOf(keys::kDefValue, j), oProp->defValue());
        oSD.add(keyOf(keys::kPropDesc, j), oProp->propDesc());
    }
}

}  // namespace

// Keys are built once per item written, so each takes a single allocation.
Text numberedKey(TextView base, int32_t n) {
    Text key;
    key.reserve(base.size() + 11);
    key.append(base);
    appendDecimal(key, n);
    return key;
}

Text numberedKey(TextView base, int32_t i, int32_t j) {
    Text key;
    key.reserve(base.size() + 23);
    key.append(base);
    appendDecimal(key, i);
    key.push_back(u'_');
    appendDecimal(key, j);
    return key;
}

enumFuncObjType funcObjType(enumFuncMode eFuncMode, bool bNumeric) {
    switch (eFuncMode) {
        case fmSimple:
            return bNumeric ? ftSimple : ftNNSimple;
        case fmTable:
            return bNumeric ? ftGeneric : ftNNGeneric;
        default:
            return ftAggregation;
    }
}

bool allParamsDouble(const clsFunction& oFunc) {
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j) {
        if (oFunc.GetParam(static_cast<int16_t>(j))->dataType() != daDouble)
            return false;
    }
    return true;
}

void readFunction(HostDictionary& oSD, clsFunction& oFunc) {
    readFunctionKeys(oSD, oFunc, key,
                     [](TextView base, int32_t j) { return Variant(numberedKey(base, j)); });
}

void readImportedFunction(HostDictionary& oSD, int16_t i, clsFunction& oFunc) {
    readFunctionKeys(
        oSD, oFunc, [i](TextView base) { return Variant(numberedKey(base, i)); },
        [i](TextView base, int32_t j) { return Variant(numberedKey(base, i, j)); });
}

DictionaryForm dictionaryForm(const HostDictionary& oSD) {
    if (oSD.exists(key(keys::kFuncName)))
        return DictionaryForm::SingleFunction;
    // Every function an import writes has a parameter count, which a mere list of names lacks.
    if (oSD.exists(Variant(numberedKey(keys::kFuncName, 1))) &&
        oSD.exists(Variant(numberedKey(keys::kParamCount, 1)))) {
        return DictionaryForm::MultiFunction;
    }
    return DictionaryForm::None;
}

bool readIsAddOperation(HostDictionary& oSD) {
    return conv::toR8(oSD.item(key(keys::kOperation)), userLocale()) == 0.0;
}

int16_t readFuncCount(HostDictionary& oSD) {
    return readI2(oSD, key(keys::kFuncCount));
}

Text readFuncName(HostDictionary& oSD, int16_t i) {
    return readText(oSD, numberedKey(keys::kFuncName, i));
}

void writeEditedFunction(HostDictionary& oSD, const clsFunction& oFunc, int16_t iIsOrderSig) {
    const auto keyOf = [](TextView base, int32_t j) { return Variant(numberedKey(base, j)); };
    oSD.removeAll();
    oSD.setItem(key(keys::kFuncName), oFunc.funcName());
    oSD.setItem(key(keys::kFuncDesc), oFunc.funcDesc());
    oSD.add(key(keys::kIsOrderSig), iIsOrderSig);
    oSD.add(key(keys::kLocOfRIncls), gsRIncludeDir());
    oSD.setItem(key(keys::kMode), static_cast<int32_t>(oFunc.funcMode()));
    oSD.setItem(key(keys::kFPType),
                static_cast<int32_t>(funcObjType(oFunc.funcMode(), allParamsDouble(oFunc))));
    addParams(oSD, oFunc, keyOf);
    oSD.add(key(keys::kParamCount), oFunc.paramCnt());
    oSD.add(key(keys::kRepCnt), oFunc.repCnt());
    addProps(oSD, oFunc, keyOf);
    oSD.add(key(keys::kPropCount), oFunc.propCnt());
    oSD.add(key(keys::kOK), Text(keys::kOK));
}

void writeImportedFunctions(HostDictionary& oSD,
                            const std::vector<std::shared_ptr<clsFunction>>& colFuncs) {
    // Checked before anything is cleared, so a bad list loses nothing.
    if (colFuncs.size() > INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    for (const auto& oFunc : colFuncs) {
        if (!oFunc)
            throw AutomationError::standard(err::kObjectNotSet);
    }
    const auto n = static_cast<int16_t>(colFuncs.size());
    oSD.removeAll();
    for (int32_t i = 1; i <= n; ++i) {
        const clsFunction& oFunc = *colFuncs[static_cast<std::size_t>(i - 1)];
        const auto keyOf = [i](TextView base, int32_t j) {
            return Variant(numberedKey(base, i, j));
        };
        const auto fnKey = [i](TextView base) { return Variant(numberedKey(base, i)); };
        oSD.add(fnKey(keys::kFuncName), oFunc.funcName());
        oSD.add(fnKey(keys::kFuncDesc), oFunc.funcDesc());
        oSD.add(fnKey(keys::kIsOrderSig), oFunc.isOrderSig());
        oSD.add(fnKey(keys::kMode), static_cast<int32_t>(oFunc.funcMode()));
        oSD.setItem(fnKey(keys::kFPType),
                    static_cast<int32_t>(funcObjType(oFunc.funcMode(), oFunc.funcIsNumeric())));
        addParams(oSD, oFunc, keyOf);
        oSD.add(fnKey(keys::kParamCount), oFunc.paramCnt());
        oSD.add(fnKey(keys::kRepCnt), oFunc.repCnt());
        addProps(oSD, oFunc, keyOf);
        oSD.add(fnKey(keys::kPropCount), oFunc.propCnt());
    }
    oSD.add(key(keys::kFuncCount), n);
    oSD.add(key(keys::kLocOfRIncls), gsRIncludeDir());
    oSD.add(key(keys::kOK), Text(keys::kOK));
}

}  // namespace kelvarin
