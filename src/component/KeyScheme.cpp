// Every key the component reads from or writes to the host dictionary is built here, with the
// exact value subtypes and the exact choice between item assignment and Add.
#include "component/KeyScheme.h"

#include <stdexcept>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "model/ModelState.h"
#include "model/clsFunction.h"

namespace kelvarin {
namespace {

// Digits of n, with its sign.
std::size_t decimalLength(int32_t n) {
    std::size_t length = n < 0 ? 2 : 1;
    for (int64_t rest = n < 0 ? -static_cast<int64_t>(n) : n; rest >= 10; rest /= 10)
        ++length;
    return length;
}

// Writes n in decimal so that it ends just before `end`.
void writeDecimal(char16_t* end, int32_t n) {
    int64_t rest = n < 0 ? -static_cast<int64_t>(n) : n;
    do {
        *--end = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (n < 0)
        *--end = u'-';
}

// A numbered key of one of the scheme's base names, built in place: a read keeps no key, so it
// needs no allocation unless the key is missing.
class KeyText {
  public:
    KeyText(TextView base, int32_t n) : m_size(start(base) + decimalLength(n)) {
        writeDecimal(m_text + m_size, n);
    }
    KeyText(TextView base, int32_t i, int32_t j) {
        const std::size_t iEnd = start(base) + decimalLength(i);
        writeDecimal(m_text + iEnd, i);
        m_text[iEnd] = u'_';
        m_size = iEnd + 1 + decimalLength(j);
        writeDecimal(m_text + m_size, j);
    }
    TextView view() const { return {m_text, m_size}; }

  private:
    static constexpr std::size_t kMaxBase = 16;

    std::size_t start(TextView base) {
        if (base.size() > kMaxBase)
            throw std::length_error("not a base name of the key scheme");
        base.copy(m_text, base.size());
        return base.size();
    }

    char16_t m_text[kMaxBase + 2 * 11 + 1];
    std::size_t m_size = 0;
};

Variant key(TextView base) {
    return Variant(Text(base));
}

Text readText(HostDictionary& oSD, TextView k) {
    return conv::toText(oSD.textItem(k), userLocale());
}
int16_t readI2(HostDictionary& oSD, TextView k) {
    return conv::toI2(oSD.textItem(k), userLocale());
}
int32_t readI4(HostDictionary& oSD, TextView k) {
    return conv::toI4(oSD.textItem(k), userLocale());
}

void readParameters(HostDictionary& oSD, clsFunction& oFunc, int16_t count) {
    for (int32_t j = 1; j <= count; ++j) {
        auto oParam = std::make_shared<clsParameter>();
        oParam->paramName(readText(oSD, KeyText(keys::kParamName, j).view()));
        oParam->paramType(
            static_cast<enumParamType>(readI4(oSD, KeyText(keys::kParamType, j).view())));
        oParam->dataType(
            static_cast<enumDataType>(readI4(oSD, KeyText(keys::kDataType, j).view())));
        oParam->ioType(static_cast<enumIOType>(readI4(oSD, KeyText(keys::kIOType, j).view())));
        oFunc.AddParam(std::move(oParam));
    }
}

// AddProp marks the function as an R function when the reserved property arrives.
void readProperties(HostDictionary& oSD, clsFunction& oFunc, int16_t count) {
    for (int32_t j = 1; j <= count; ++j) {
        auto oProp = std::make_shared<clsProperty>();
        oProp->propName(readText(oSD, KeyText(keys::kPropName, j).view()));
        oProp->propType(static_cast<enumPropType>(readI4(oSD, KeyText(keys::kPropType, j).view())));
        oProp->defValue(readText(oSD, KeyText(keys::kDefValue, j).view()));
        oProp->propDesc(readText(oSD, KeyText(keys::kPropDesc, j).view()));
        oFunc.AddProp(std::move(oProp));
    }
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

// Keys are built once per item read or written, so each is sized once and filled in place.
Text numberedKey(TextView base, int32_t n) {
    Text key(base.size() + decimalLength(n), u'\0');
    base.copy(key.data(), base.size());
    writeDecimal(key.data() + key.size(), n);
    return key;
}

Text numberedKey(TextView base, int32_t i, int32_t j) {
    const std::size_t iEnd = base.size() + decimalLength(i);
    Text key(iEnd + 1 + decimalLength(j), u'\0');
    base.copy(key.data(), base.size());
    writeDecimal(key.data() + iEnd, i);
    key[iEnd] = u'_';
    writeDecimal(key.data() + key.size(), j);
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
    oFunc.funcName(readText(oSD, keys::kFuncName));
    oFunc.funcDesc(readText(oSD, keys::kFuncDesc));
    oFunc.funcMode(static_cast<enumFuncMode>(readI4(oSD, keys::kMode)));
    oFunc.repCnt(readI2(oSD, keys::kRepCnt));
    oFunc.isOrderSig(readI2(oSD, keys::kIsOrderSig));
    readParameters(oSD, oFunc, readI2(oSD, keys::kParamCount));
    readProperties(oSD, oFunc, readI2(oSD, keys::kPropCount));
}

bool readIsAddOperation(HostDictionary& oSD) {
    return conv::toR8(oSD.textItem(keys::kOperation), userLocale()) == 0.0;
}

int16_t readFuncCount(HostDictionary& oSD) {
    return readI2(oSD, keys::kFuncCount);
}

Text readFuncName(HostDictionary& oSD, int16_t i) {
    return readText(oSD, KeyText(keys::kFuncName, i).view());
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
