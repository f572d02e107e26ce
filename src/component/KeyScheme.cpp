// Every key the component reads from or writes to the host dictionary is built here, with the
// exact value subtypes and the exact choice between item assignment and Add.
#include "component/KeyScheme.h"

#include <algorithm>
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

// A base name as a view of its known length (a view made from the array would count it).
template <std::size_t N>
constexpr TextView baseName(const char16_t (&name)[N]) {
    return {name, N - 1};
}

constexpr std::size_t kMaxDigits = 11;  // of a 32-bit number with its sign

// A number's decimal digits, written once for the many keys of one function.
class DecimalText {
  public:
    explicit DecimalText(int32_t n) : m_size(decimalLength(n)) { writeDecimal(m_text + m_size, n); }
    TextView view() const { return {m_text, m_size}; }

  private:
    char16_t m_text[kMaxDigits];
    std::size_t m_size;
};

// A numbered key of one of the scheme's base names, built in place: a read keeps no key, so it
// needs no allocation unless the key is missing.
class KeyText {
  public:
    KeyText(TextView base, int32_t n) : m_size(start(base) + decimalLength(n)) {
        writeDecimal(m_text + m_size, n);
    }
    KeyText(TextView base, int32_t i, int32_t j) : KeyText(base, DecimalText(i).view(), j) {}
    // i's digits written already.
    KeyText(TextView base, TextView i) : m_size(append(start(base), i)) {}
    KeyText(TextView base, TextView i, int32_t j) {
        const std::size_t iEnd = append(start(base), i);
        m_text[iEnd] = u'_';
        m_size = iEnd + 1 + decimalLength(j);
        writeDecimal(m_text + m_size, j);
    }
    TextView view() const { return {m_text, m_size}; }
    operator TextView() const { return view(); }  // NOLINT(google-explicit-constructor)

    static constexpr std::size_t kMaxBase = 16;

  private:
    std::size_t start(TextView base) {
        if (base.size() > kMaxBase)
            throw std::length_error("not a base name of the key scheme");
        std::copy_n(base.data(), base.size(), m_text);
        return base.size();
    }
    std::size_t append(std::size_t at, TextView digits) {
        std::copy_n(digits.data(), std::min(digits.size(), kMaxDigits), m_text + at);
        return at + std::min(digits.size(), kMaxDigits);
    }

    char16_t m_text[kMaxBase + 2 * kMaxDigits + 1];
    std::size_t m_size = 0;
};

Variant key(TextView base) {
    return Variant(Text(base));
}

// Reads of the host dictionary under the user's locale, looked up once for all the keys of a
// function rather than once per key.
class KeyReader {
  public:
    explicit KeyReader(HostDictionary& oSD) : m_oSD(oSD), m_locale(userLocale()) {}
    Text text(TextView k) const { return conv::toText(m_oSD.textItem(k), m_locale); }
    int16_t i2(TextView k) const { return conv::toI2(m_oSD.textItem(k), m_locale); }
    int32_t i4(TextView k) const { return conv::toI4(m_oSD.textItem(k), m_locale); }

  private:
    HostDictionary& m_oSD;
    const LocaleInfo& m_locale;
};

// keyOf builds a parameter or property key from a base name and j, as a KeyText.
template <class KeyOf>
void readParameters(const KeyReader& read, clsFunction& oFunc, int16_t count, KeyOf keyOf) {
    oFunc.reserveParams(static_cast<std::size_t>(std::max<int16_t>(count, 0)));
    for (int32_t j = 1; j <= count; ++j) {
        auto oParam = std::make_shared<clsParameter>();
        oParam->paramName(read.text(keyOf(baseName(keys::kParamName), j)));
        oParam->paramType(
            static_cast<enumParamType>(read.i4(keyOf(baseName(keys::kParamType), j))));
        oParam->dataType(static_cast<enumDataType>(read.i4(keyOf(baseName(keys::kDataType), j))));
        oParam->ioType(static_cast<enumIOType>(read.i4(keyOf(baseName(keys::kIOType), j))));
        oFunc.AddParam(std::move(oParam));
    }
}

// AddProp marks the function as an R function when the reserved property arrives.
template <class KeyOf>
void readProperties(const KeyReader& read, clsFunction& oFunc, int16_t count, KeyOf keyOf) {
    oFunc.reserveProps(static_cast<std::size_t>(std::max<int16_t>(count, 0)));
    for (int32_t j = 1; j <= count; ++j) {
        auto oProp = std::make_shared<clsProperty>();
        oProp->propName(read.text(keyOf(baseName(keys::kPropName), j)));
        oProp->propType(static_cast<enumPropType>(read.i4(keyOf(baseName(keys::kPropType), j))));
        oProp->defValue(read.text(keyOf(baseName(keys::kDefValue), j)));
        oProp->propDesc(read.text(keyOf(baseName(keys::kPropDesc), j)));
        oFunc.AddProp(std::move(oProp));
    }
}

// One function in the protocol's order; fnKey builds its function-level keys, keyOf the others.
template <class FnKey, class KeyOf>
void readFunctionKeys(HostDictionary& oSD, clsFunction& oFunc, FnKey fnKey, KeyOf keyOf) {
    const KeyReader read(oSD);
    oFunc.funcName(read.text(fnKey(baseName(keys::kFuncName))));
    oFunc.funcDesc(read.text(fnKey(baseName(keys::kFuncDesc))));
    oFunc.funcMode(static_cast<enumFuncMode>(read.i4(fnKey(baseName(keys::kMode)))));
    oFunc.repCnt(read.i2(fnKey(baseName(keys::kRepCnt))));
    oFunc.isOrderSig(read.i2(fnKey(baseName(keys::kIsOrderSig))));
    readParameters(read, oFunc, read.i2(fnKey(baseName(keys::kParamCount))), keyOf);
    readProperties(read, oFunc, read.i2(fnKey(baseName(keys::kPropCount))), keyOf);
}

// The parameter and property keys of one function; keyOf builds a key from a base name and j,
// as a KeyText, which the dictionary copies without an allocation of its own.
template <class KeyOf>
void addParams(HostDictionary& oSD, const clsFunction& oFunc, KeyOf keyOf) {
    for (int32_t j = 1; j <= oFunc.paramCnt(); ++j) {
        const clsParameter& oParam = oFunc.param(static_cast<int16_t>(j));
        oSD.addText(keyOf(baseName(keys::kParamName), j), oParam.paramName());
        oSD.addText(keyOf(baseName(keys::kParamType), j), static_cast<int32_t>(oParam.paramType()));
        oSD.addText(keyOf(baseName(keys::kDataType), j), static_cast<int32_t>(oParam.dataType()));
        oSD.addText(keyOf(baseName(keys::kIOType), j), static_cast<int32_t>(oParam.ioType()));
    }
}

template <class KeyOf>
void addProps(HostDictionary& oSD, const clsFunction& oFunc, KeyOf keyOf) {
    for (int32_t j = 1; j <= oFunc.propCnt(); ++j) {
        const clsProperty& oProp = oFunc.prop(static_cast<int16_t>(j));
        oSD.addText(keyOf(baseName(keys::kPropName), j), oProp.propName());
        oSD.addText(keyOf(baseName(keys::kPropType), j), static_cast<int32_t>(oProp.propType()));
        oSD.addText(keyOf(baseName(keys::kDefValue), j), oProp.defValue());
        oSD.addText(keyOf(baseName(keys::kPropDesc), j), oProp.propDesc());
    }
}

}  // namespace

// Keys are built once per item written: each is one allocation and one copy.
Text numberedKey(TextView base, int32_t n) {
    if (base.size() > KeyText::kMaxBase) {
        Text key(base);
        appendDecimal(key, n);
        return key;
    }
    return Text(KeyText(base, n).view());
}

Text numberedKey(TextView base, int32_t i, int32_t j) {
    if (base.size() > KeyText::kMaxBase) {
        Text key(base);
        appendDecimal(key, i);
        key.push_back(u'_');
        appendDecimal(key, j);
        return key;
    }
    return Text(KeyText(base, i, j).view());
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
        if (oFunc.param(static_cast<int16_t>(j)).dataType() != daDouble)
            return false;
    }
    return true;
}

void readFunction(HostDictionary& oSD, clsFunction& oFunc) {
    readFunctionKeys(
        oSD, oFunc, [](TextView base) { return base; },
        [](TextView base, int32_t j) { return KeyText(base, j); });
}

void readImportedFunction(HostDictionary& oSD, int16_t i, clsFunction& oFunc) {
    const DecimalText digits(i);
    readFunctionKeys(
        oSD, oFunc, [&](TextView base) { return KeyText(base, digits.view()); },
        [&](TextView base, int32_t j) { return KeyText(base, digits.view(), j); });
}

DictionaryForm dictionaryForm(const HostDictionary& oSD) {
    if (oSD.exists(key(baseName(keys::kFuncName))))
        return DictionaryForm::SingleFunction;
    // Every function an import writes has a parameter count, which a mere list of names lacks.
    if (oSD.exists(Variant(numberedKey(baseName(keys::kFuncName), 1))) &&
        oSD.exists(Variant(numberedKey(baseName(keys::kParamCount), 1)))) {
        return DictionaryForm::MultiFunction;
    }
    return DictionaryForm::None;
}

bool readIsAddOperation(HostDictionary& oSD) {
    return conv::toR8(oSD.textItem(baseName(keys::kOperation)), userLocale()) == 0.0;
}

int16_t readFuncCount(HostDictionary& oSD) {
    return KeyReader(oSD).i2(baseName(keys::kFuncCount));
}

Text readFuncName(HostDictionary& oSD, int16_t i) {
    return KeyReader(oSD).text(KeyText(baseName(keys::kFuncName), i).view());
}

void writeEditedFunction(HostDictionary& oSD, const clsFunction& oFunc, int16_t iIsOrderSig) {
    const auto keyOf = [](TextView base, int32_t j) { return KeyText(base, j); };
    oSD.removeAll();
    oSD.reserve(10 + 4 * oFunc.paramCnt() + 4 * oFunc.propCnt());
    oSD.setTextItem(baseName(keys::kFuncName), oFunc.funcName());
    oSD.setTextItem(baseName(keys::kFuncDesc), oFunc.funcDesc());
    oSD.addText(baseName(keys::kIsOrderSig), iIsOrderSig);
    oSD.addText(baseName(keys::kLocOfRIncls), gsRIncludeDir());
    oSD.setTextItem(baseName(keys::kMode), static_cast<int32_t>(oFunc.funcMode()));
    oSD.setTextItem(baseName(keys::kFPType),
                    static_cast<int32_t>(funcObjType(oFunc.funcMode(), allParamsDouble(oFunc))));
    addParams(oSD, oFunc, keyOf);
    oSD.addText(baseName(keys::kParamCount), oFunc.paramCnt());
    oSD.addText(baseName(keys::kRepCnt), oFunc.repCnt());
    addProps(oSD, oFunc, keyOf);
    oSD.addText(baseName(keys::kPropCount), oFunc.propCnt());
    oSD.addText(baseName(keys::kOK), Text(baseName(keys::kOK)));
}

void writeImportedFunctions(HostDictionary& oSD,
                            std::vector<std::shared_ptr<clsFunction>> colFuncs) {
    // Checked before anything is cleared, so a bad list loses nothing.
    if (colFuncs.size() > INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    for (const auto& oFunc : colFuncs) {
        if (!oFunc)
            throw AutomationError::standard(err::kObjectNotSet);
    }
    const auto n = static_cast<int16_t>(colFuncs.size());
    oSD.removeAll();
    // Eight function keys, four per parameter and per property, and the three at the end.
    int64_t items = 3;
    for (const auto& oFunc : colFuncs)
        items += 8 + 4 * static_cast<int64_t>(oFunc->paramCnt()) + 4 * oFunc->propCnt();
    oSD.reserve(static_cast<int32_t>(std::min<int64_t>(items, INT32_MAX)));
    for (int32_t i = 1; i <= n; ++i) {
        const std::shared_ptr<clsFunction> held =
            std::move(colFuncs[static_cast<std::size_t>(i - 1)]);
        const clsFunction& oFunc = *held;
        const DecimalText digits(i);
        const auto keyOf = [&](TextView base, int32_t j) {
            return KeyText(base, digits.view(), j);
        };
        const auto fnKey = [&](TextView base) { return KeyText(base, digits.view()); };
        oSD.addText(fnKey(baseName(keys::kFuncName)), oFunc.funcName());
        oSD.addText(fnKey(baseName(keys::kFuncDesc)), oFunc.funcDesc());
        oSD.addText(fnKey(baseName(keys::kIsOrderSig)), oFunc.isOrderSig());
        oSD.addText(fnKey(baseName(keys::kMode)), static_cast<int32_t>(oFunc.funcMode()));
        oSD.setTextItem(fnKey(baseName(keys::kFPType)),
                        static_cast<int32_t>(funcObjType(oFunc.funcMode(), oFunc.funcIsNumeric())));
        addParams(oSD, oFunc, keyOf);
        oSD.addText(fnKey(baseName(keys::kParamCount)), oFunc.paramCnt());
        oSD.addText(fnKey(baseName(keys::kRepCnt)), oFunc.repCnt());
        addProps(oSD, oFunc, keyOf);
        oSD.addText(fnKey(baseName(keys::kPropCount)), oFunc.propCnt());
    }
    oSD.addText(baseName(keys::kFuncCount), n);
    oSD.addText(baseName(keys::kLocOfRIncls), gsRIncludeDir());
    oSD.addText(baseName(keys::kOK), Text(baseName(keys::kOK)));
}

}  // namespace kelvarin
