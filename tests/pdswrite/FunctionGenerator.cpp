/*
 * Draws random function definitions from one seeded engine and turns them into clsFunction
 * objects. Each definition is assembled from random names, texts and default values, with sets of
 * taken names keeping them distinct. All draws share the engine, so adding, removing or reordering
 * one changes everything generated after it for a given seed. Building is a separate step that
 * draws nothing, which lets the same definitions be formatted for several locales.
 */
#include "tests/pdswrite/FunctionGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "automation/Conversions.h"
#include "model/ModelState.h"

namespace kelvarin::test {
namespace {

// Name characters beyond ASCII: Latin, Greek, CJK and a mathematical letter outside the BMP.
const std::array<Text, 5> kWideLetters{u"\u00E9", u"\u00DF", u"\u03A9", u"\u4E2D", u"\U0001D49C"};
// Exactly 52 letters, matching the pick(0, 51) calls that index it.
const Text kAsciiLetters = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Allowed in descriptions and string defaults, XML-special ones included; never " \ < &.
const Text kTextChars = u"abc XYZ 019 >'.,;:!?#%()[]{}=+-*/|~^$@_\t\r\n\u00E9\u20AC\u4E2D";
// Allowed in property descriptions only.
const Text kAnyTextChars = u"\"<&\\";

// Day numbers of OLE automation dates, where day 0 is 30 December 1899.
constexpr int64_t kFirstDay = -657434;  // 1 January 100
constexpr int64_t kLastDay = 2958465;   // 31 December 9999

// Adds the whole piece or nothing, so a surrogate pair is never cut in half at the limit. With one
// unit left a two-unit piece is dropped, and the calling loop draws again until something fits.
void appendWithin(Text& out, const Text& piece, std::size_t limit) {
    if (out.size() + piece.size() <= limit)
        out += piece;
}

}  // namespace

std::vector<GeneratedFunction> FunctionGenerator::package() {
    std::vector<GeneratedFunction> functions;
    std::unordered_set<Text> taken;
    const int count = pick(1, 4);
    for (int i = 0; i < count; ++i) {
        functions.push_back(function(taken));
        taken.insert(functions.back().name);
    }
    return functions;
}

// Draws complete names until one is neither taken nor an R reserved word. One in ten has exactly
// the limit's length, the others 3 to 12, counted in UTF-16 units. The reserved words are avoided
// for every name, not just for R functions.
Text FunctionGenerator::name(bool bRFunc, std::size_t limit,
                             const std::unordered_set<Text>& taken) {
    for (;;) {
        const std::size_t length = chance(10) ? limit : static_cast<std::size_t>(pick(3, 12));
        // The first character is an ASCII letter; digits, separators and wide letters can only
        // follow it.
        Text out(1, kAsciiLetters[static_cast<std::size_t>(pick(0, 51))]);
        while (out.size() < length) {
            // Of the ten outcomes, 0 to 4 give a letter, 5 and 6 a digit, 7 a separator and 8 and
            // 9 a wide letter. A dot appears only with bRFunc, in about half of the separators.
            const int kind = pick(0, 9);
            if (kind < 5)
                out += kAsciiLetters[static_cast<std::size_t>(pick(0, 51))];
            else if (kind < 7)
                out += static_cast<char16_t>(u'0' + pick(0, 9));
            else if (kind == 7)
                out += bRFunc && chance(50) ? u'.' : u'_';
            else
                appendWithin(out, kWideLetters[static_cast<std::size_t>(pick(0, 4))], length);
        }
        const auto& reserved = gRReservedWords();
        if (!taken.contains(out) &&
            std::find(reserved.begin(), reserved.end(), out) == reserved.end())
            return out;
    }
}

Text FunctionGenerator::text(std::size_t maxLength, bool xmlSpecial) {
    // The short range starts at 0, so empty texts occur as well.
    const std::size_t length = chance(10) ? maxLength : static_cast<std::size_t>(pick(0, 20));
    const Text pool = xmlSpecial ? kTextChars + kAnyTextChars : kTextChars;
    Text out;
    while (out.size() < length) {
        if (chance(5))
            appendWithin(out, u"\U0001F600", length);  // outside the BMP
        else
            out += pool[static_cast<std::size_t>(pick(0, static_cast<int>(pool.size()) - 1))];
    }
    if (!out.empty() && out.back() == u' ')
        out.back() = u'x';  // the reader drops trailing blanks
    return out;
}

// Booleans and strings come back as text, dates as OleDate and all remaining types as double;
// build relies on that distinction when formatting.
DefaultValue FunctionGenerator::value(enumPropType type) {
    switch (type) {
        case prBool: {
            static const std::array<Text, 4> kBools{u"true", u"false", u"True", u"FALSE"};
            return kBools[static_cast<std::size_t>(pick(0, 3))];
        }
        case prBstr:
            return text(40, false);
        case prDate: {
            const int64_t day =
                chance(15) ? 0 : pick(static_cast<int>(kFirstDay), static_cast<int>(kLastDay));
            const int64_t seconds = chance(30) ? 0 : pick(0, 86399);
            const double fraction = static_cast<double>(seconds) / 86400.0;
            const double serial = static_cast<double>(day);
            // In an OLE date the fraction counts forward in time even when the day is negative.
            // Day -2 at 06:00 is -2.25; adding 0.25 would give -1.75, which is day -1 at 18:00.
            return OleDate{day < 0 ? serial - fraction : serial + fraction};
        }
        default:
            break;
    }
    // Indexed directly by type, so the enumerators up to prLong must stay within 0 to 2.
    static const std::array<double, 3> kHighs{255.0, 32767.0, 2147483647.0};
    const double high = type <= prLong ? kHighs[type] : type == prFloat ? 3.4e38 : 1e300;
    // Apart from prByte the range is symmetric, so the second entry gives -32767 to 32767.
    const double low = type == prByte ? 0.0 : -high;
    double v = 0;
    // Five shapes of number: a bound, a small integer, a multiple of an eighth, a uniform draw and
    // a power of ten times a digit.
    switch (pick(0, 4)) {
        case 0:
            v = pick(0, 1) ? high : low;
            break;
        case 1:
            v = pick(-300, 300);
            break;
        case 2:
            v = pick(-999, 999) / 8.0;  // halves, quarters, eighths
            break;
        case 3:
            // The distribution requires high - low to fit in a double; the widest case, 2e300,
            // does.
            v = std::uniform_real_distribution<double>(low, high)(m_random);
            break;
        default:
            v = std::pow(10.0, pick(-300, type == prDouble ? 300 : 30)) * pick(1, 9);
            break;
    }
    // Several shapes ignore the type's range: -300 drawn for a prByte becomes 0, and 9e300 for a
    // prDouble becomes 1e300.
    v = std::clamp(v, low, high);
    // What the user can see: the value of its standard form.
    return conv::parseDouble(conv::formatDouble(v, LocaleInfo::enUS()), LocaleInfo::enUS());
}

// Makes one definition with a single output parameter and a repCnt that suits its mode. Parameters
// and properties share one set of names, so no two members are called the same.
GeneratedFunction FunctionGenerator::function(const std::unordered_set<Text>& taken) {
    GeneratedFunction f;
    const bool bRFunc = chance(25);
    // The function's own name is drawn without dots even for an R function; only its members may
    // have them.
    f.name = name(false, 100, taken);
    f.desc = text(250, false);
    f.mode = static_cast<enumFuncMode>(pick(0, 2));
    f.isOrderSig = static_cast<int16_t>(pick(0, 1));

    std::unordered_set<Text> members;
    const int paramCount = pick(1, 5);
    const int output = pick(0, paramCount - 1);
    int inputs = 0;
    for (int j = 0; j < paramCount; ++j) {
        GeneratedParameter p{name(bRFunc, 100, members), static_cast<enumParamType>(pick(0, 1)),
                             static_cast<enumDataType>(pick(0, 2)),
                             j == output ? ioOutput : ioInput};
        members.insert(p.name);
        inputs += j == output ? 0 : 1;
        f.params.push_back(std::move(p));
    }
    // An aggregation gets -1 or 0. Other modes get -3 or a count up to the number of inputs, so a
    // function with only an output gets -3 or 0.
    if (f.mode == fmAggregation)
        f.repCnt = static_cast<int16_t>(chance(20) ? -1 : 0);
    else
        f.repCnt = static_cast<int16_t>(chance(10) ? -3 : pick(0, inputs));

    const int propCount = pick(0, 9);
    // The script may take any position including one past the last ordinary property; -1 matches
    // no position.
    const int script = bRFunc ? pick(0, propCount) : -1;
    // The extra pass serves only a script placed at the end. With propCount 3, script 1 replaces
    // the second property and leaves three in total, while script 3 is appended as a fourth.
    for (int j = 0; j <= propCount; ++j) {
        if (j == script) {
            const Text spelling = chance(50) ? u"RScriptFile" : u"rscriptFILE";
            // This fixed path puts a quote, an ampersand, a less-than sign and backslashes into a
            // default, characters that text() leaves out of ordinary string defaults.
            f.props.push_back(
                {spelling, prBstr, Text(u"C:\\R scripts\\a&b <\"c\">.R"), text(100, true)});
            members.insert(spelling);
            continue;
        }
        if (j == propCount)
            break;
        const auto type = static_cast<enumPropType>(pick(0, 7));
        // Braced initialisers are evaluated left to right, which fixes the order of the draws for
        // name, value and description.
        GeneratedProperty p{name(bRFunc, 100, members), type, value(type), text(100, true)};
        members.insert(p.name);
        f.props.push_back(std::move(p));
    }
    return f;
}

std::shared_ptr<clsFunction> build(const GeneratedFunction& generated, const LocaleInfo& locale) {
    auto oFunc = std::make_shared<clsFunction>();
    oFunc->funcName(generated.name);
    oFunc->funcDesc(generated.desc);
    oFunc->funcMode(generated.mode);
    oFunc->repCnt(generated.repCnt);
    oFunc->isOrderSig(generated.isOrderSig);
    for (const GeneratedParameter& p : generated.params) {
        auto oParam = std::make_shared<clsParameter>();
        oParam->paramName(p.name);
        oParam->paramType(p.paramType);
        oParam->dataType(p.dataType);
        oParam->ioType(p.ioType);
        // One parameter of another type is enough to clear the flag; otherwise it keeps the value
        // clsFunction starts with.
        if (p.dataType != daDouble)
            oFunc->funcIsNumeric(false);
        oFunc->AddParam(std::move(oParam));
    }
    for (const GeneratedProperty& p : generated.props) {
        auto oProp = std::make_shared<clsProperty>();
        oProp->propName(p.name);
        oProp->propType(p.type);
        oProp->propDesc(p.desc);
        // Numbers and dates take the locale's text form here, while strings and booleans pass
        // through as drawn.
        if (const auto* number = std::get_if<double>(&p.value))
            oProp->defValue(conv::formatDouble(*number, locale));
        else if (const auto* date = std::get_if<OleDate>(&p.value))
            oProp->defValue(conv::formatDate(*date, locale));
        else
            oProp->defValue(std::get<Text>(p.value));
        oFunc->AddProp(std::move(oProp));
    }
    return oFunc;
}

std::vector<std::shared_ptr<clsFunction>> build(const std::vector<GeneratedFunction>& specs,
                                                const LocaleInfo& locale) {
    std::vector<std::shared_ptr<clsFunction>> functions;
    for (const GeneratedFunction& generated : specs)
        functions.push_back(build(generated, locale));
    return functions;
}

}  // namespace kelvarin::test
