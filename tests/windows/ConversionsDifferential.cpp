// Compares the core's text, number and date conversions with the platform's own (VarR8FromStr,
// VarBstrFromR8, VarDateFromStr, VarBstrFromDate) over generated inputs, in en-US and de-DE,
// and prints where they differ: a report for the documentation, not a pass/fail test.
//
//   kelvarin_conversions_differential [INPUTS PER KIND] [EXAMPLES SHOWN PER KIND]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "automation/LocaleInfo.h"

namespace kelvarin {
namespace {

using namespace conv;

// A small deterministic generator, so every run reports the same inputs.
class Inputs {
  public:
    // A linear congruential step modulo 2^32. The low bits of such a generator repeat after short
    // cycles, so the lowest eight are dropped and the result is a 24-bit number.
    uint32_t next() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    // The list must not be empty, because its size is the divisor. The result refers into the
    // list, so a caller that passes a temporary has to copy the element in the same statement, as
    // dateText does.
    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[next() % from.size()];
    }
    // Both ends are included: number(1, 7) adds a remainder of 0 to 6 to 1. A negative low works
    // too, since number(-8, 17) adds 0 to 25 to -8. high must not be below low.
    int number(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }

  private:
    uint32_t m_state = 12345;
};

// The quotes make leading and trailing spaces visible in the report.
std::string shown(const Text& text) {
    return "\"" + toUtf8(text) + "\"";
}

// Seventeen significant digits tell any two different finite doubles apart, so comparing the
// printed strings compares the values. A refusal prints as "error", so two refusals count as
// agreement.
std::string shown(std::optional<double> value) {
    if (!value)
        return "error";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", *value);
    return buffer;
}

// differing counts all the differences, while examples stops growing at the limit given to note.
struct Tally {
    const char* kind;
    int compared = 0;
    int differing = 0;
    std::vector<std::string> examples;
};

void note(Tally& tally, std::size_t shownLimit, const std::string& input, const std::string& ours,
          const std::string& platform) {
    ++tally.compared;
    if (ours == platform)
        return;
    ++tally.differing;
    if (tally.examples.size() < shownLimit)
        tally.examples.push_back(input + "  ours " + ours + "  platform " + platform);
}

// Draws one to seven digits, then one of twelve shapes, some of them malformed on purpose. With
// the digits 4071, case 3 gives "4,234.5" in en-US and "4.234,5" in de-DE, and case 8 gives
// "&H407".
Text numberText(Inputs& in, const LocaleInfo& locale) {
    const Text decimal = locale.decimalSeparator, group = locale.thousandsSeparator;
    Text digits;
    const int length = in.number(1, 7);
    for (int i = 0; i < length; ++i)
        digits += static_cast<char16_t>(u'0' + in.number(0, 9));
    Text text;
    switch (in.number(0, 11)) {
        case 0:
            text = digits;
            break;
        case 1:
            text = digits + decimal + digits.substr(0, 2);
            break;
        case 2:
            text = u"-" + digits + decimal + u"5";
            break;
        case 3:
            text = digits.substr(0, 1) + group + u"234" + decimal + u"5";
            break;
        case 4:
            text = digits + u"E" + Text(1, static_cast<char16_t>(u'0' + in.number(0, 9)));
            break;
        case 5:
            text = u" " + digits + u" ";
            break;
        case 6:
            text = u"(" + digits + u")";
            break;
        case 7:
            text = digits + u"-";
            break;
        case 8:
            text = u"&H" + digits.substr(0, 3);
            break;
        case 9:
            text = locale.currencySymbol + digits;
            break;
        case 10:
            text = digits + u"x";
            break;
        default:
            text = decimal + digits;
            break;
    }
    return text;
}

// Day and month are drawn independently, so impossible dates such as 31 February occur, and the
// years include short forms like 99 and 5. The parts are put together in several orders, with or
// without a time.
Text dateText(Inputs& in, const LocaleInfo& locale) {
    const Text d = toText(Variant(int32_t{in.number(1, 31)}), locale);
    const Text m = toText(Variant(int32_t{in.number(1, 12)}), locale);
    const Text y =
        toText(Variant(int32_t{in.pick(std::vector<int>{1999, 2001, 2024, 30, 99, 5})}), locale);
    const Text sep = in.pick(std::vector<Text>{u"/", u".", u"-", u" "});
    const Text month = locale.monthNames[static_cast<std::size_t>(in.number(0, 11))];
    const Text shortMonth =
        locale.abbreviatedMonthNames[static_cast<std::size_t>(in.number(0, 11))];
    const Text time =
        in.pick(std::vector<Text>{u"", u" 8:30", u" 20:30:15", u" 8:30 PM", u" 8 AM"});
    switch (in.number(0, 6)) {
        case 0:
            return m + sep + d + sep + y + time;
        case 1:
            return d + sep + m + sep + y + time;
        case 2:
            return y + sep + m + sep + d + time;
        case 3:
            return d + u" " + month + u" " + y + time;
        case 4:
            return month + u" " + d + u", " + y + time;
        case 5:
            return shortMonth + u" " + d + time;
        default:
            // Without a time this is a month and day alone. With one it is the time alone, less
            // its leading space: " 8:30" becomes "8:30".
            return time.empty() ? m + sep + d : time.substr(1);
    }
}

// Only an AutomationError counts as a refusal; any other exception passes through and ends the
// run. T has to be named by the caller, because it cannot be deduced from a lambda.
template <class T>
std::optional<T> ours(const std::function<T()>& convert) {
    try {
        return convert();
    } catch (const AutomationError&) {
        return std::nullopt;
    }
}

std::string platformNumber(const Text& text, LCID lcid) {
    double value = 0;
    const HRESULT status = VarR8FromStr(const_cast<OLECHAR*>(windows::wide(text)), lcid, 0, &value);
    return shown(SUCCEEDED(status) ? std::optional<double>(value) : std::nullopt);
}

// A DATE is a double counting days from 30 December 1899, so it prints in the same form as the
// core's value and the two can be compared as strings.
std::string platformDate(const Text& text, LCID lcid) {
    DATE value = 0;
    const HRESULT status =
        VarDateFromStr(const_cast<OLECHAR*>(windows::wide(text)), lcid, 0, &value);
    return shown(SUCCEEDED(status) ? std::optional<double>(value) : std::nullopt);
}

// Takes a callable that fills a BSTR, so number and date formatting share the error check and the
// freeing. The text is turned into a std::string before the BSTR is freed.
template <class Format>
std::string platformText(Format format) {
    BSTR text = nullptr;
    if (FAILED(format(&text)))
        return "error";
    const std::string result = shown(windows::fromBstr(text));
    SysFreeString(text);
    return result;
}

}  // namespace
}  // namespace kelvarin

int main(int argc, char** argv) {
    using namespace kelvarin;
    using namespace kelvarin::conv;
    // atoi gives 0 for text that is not a number, in which case nothing is compared and the totals
    // are zero.
    const int perKind = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::size_t examples = argc > 2 ? static_cast<std::size_t>(std::atoi(argv[2])) : 12;
    struct LocaleCase {
        const char* name;
        LocaleInfo info;
        LCID lcid;
    };
    // The LocaleInfo and the LCID in a row must name the same locale, or the report would show
    // differences between locales rather than between implementations.
    const LocaleCase locales[] = {{"en-US", LocaleInfo::enUS(), 0x0409},
                                  {"de-DE", LocaleInfo::deDE(), 0x0407}};
    int differing = 0;
    for (const LocaleCase& locale : locales) {
        // A new generator for each locale, so both start from the same seed.
        Inputs in;
        Tally parseNumber{"text to number", 0, 0, {}}, formatNumber{"number to text", 0, 0, {}},
            parseDateTally{"text to date", 0, 0, {}}, formatDateTally{"date to text", 0, 0, {}};
        for (int i = 0; i < perKind; ++i) {
            const Text number = numberText(in, locale.info);
            note(parseNumber, examples, shown(number),
                 shown(ours<double>([&] { return parseDouble(number, locale.info); })),
                 platformNumber(number, locale.lcid));

            // The value is a number from -1000 to 1000 with three decimals, scaled by a power of
            // ten. A remainder of 1234567 gives 234.567, and with an exponent of 2 that is
            // 23456.7.
            const double magnitude = std::pow(10.0, in.number(-8, 17));
            const double value =
                (static_cast<double>(in.next() % 2000001) - 1000000.0) / 1000.0 * magnitude;
            note(formatNumber, examples, shown(std::optional<double>(value)),
                 shown(formatDouble(value, locale.info)), platformText([&](BSTR* out) {
                     return VarBstrFromR8(value, locale.lcid, 0, out);
                 }));

            const Text date = dateText(in, locale.info);
            note(parseDateTally, examples, shown(date),
                 shown(ours<double>([&] { return parseDate(date, locale.info).value; })),
                 platformDate(date, locale.lcid));

            // Whole days from January 1898 to November 2099, so dates before day zero are covered
            // as well.
            double serial = in.number(-700, 73000);
            const int timeKind = in.number(0, 2);
            // Adds one second up to one second short of a day. Before day zero the fraction still
            // counts forward from midnight: -10 plus 0.25 is -9.75, which means day -9 at 18:00.
            if (timeKind == 1)
                serial += in.number(1, 86399) / 86400.0;
            // Replaces the day altogether, leaving a time alone: 43200 seconds give 0.5, which is
            // noon.
            if (timeKind == 2)
                serial = in.number(1, 86399) / 86400.0;
            note(formatDateTally, examples, shown(std::optional<double>(serial)),
                 shown(formatDate(OleDate{serial}, locale.info)), platformText([&](BSTR* out) {
                     return VarBstrFromDate(serial, locale.lcid, 0, out);
                 }));
        }
        for (const Tally* tally :
             {&parseNumber, &formatNumber, &parseDateTally, &formatDateTally}) {
            std::printf("%s %s: %d of %d differ\n", locale.name, tally->kind, tally->differing,
                        tally->compared);
            for (const std::string& example : tally->examples)
                std::printf("    %s\n", example.c_str());
            differing += tally->differing;
        }
    }
    std::printf("%d differences in all\n", differing);
    return 0;
}
