// The conversions' fuzz entry: text -> value -> text, for numbers, integers and dates.
#include <cmath>
#include <string>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "fuzz/entries/FuzzEntries.h"

namespace kelvarin::fuzz {
namespace {

// Drives the text conversions with arbitrary input and throws a Finding when they contradict
// themselves or raise an error they should not. convertText takes the locale and encoding from the
// first byte, decodes the rest, and runs the double, integer and date checks on the same text.
// Each check parses through attempt, writes the value back as text and parses that again; text
// refused with an allowed error simply ends that check.
Text decode(std::span<const uint8_t> bytes, bool utf16) {
    if (!utf16)
        return fromUtf8(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    Text text;
    // Low byte first: 41 00 gives U+0041. A last odd byte is dropped, and unpaired surrogates go
    // through unchanged.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return text;
}

// Above this, the fifteen-digit text of a double may be larger than the largest double.
constexpr double kLargestReadableBack = 1.797693134862315e308;

// The noreturn lets attempt end its handler with this call and no return value.
[[noreturn]] void found(const std::string& what, const Text& input) {
    throw Finding(what + " for \"" + toUtf8(input) + "\"");
}

// Runs convert; an AutomationError other than the allowed numbers is a finding. Returns whether
// convert completed, and the error number when it did not.
template <class Convert>
bool attempt(Convert&& convert, const Text& input, int32_t& number,
             std::initializer_list<int32_t> allowed) {
    try {
        convert();
        return true;
    } catch (const AutomationError& e) {
        for (const int32_t a : allowed) {
            if (e.number() == a) {
                number = e.number();
                return false;
            }
        }
        found("unexpected error " + std::to_string(e.number()) + " " + e.what(), input);
    }
}

void checkDouble(const Text& text, const LocaleInfo& locale) {
    double value = 0;
    int32_t number = 0;
    const bool parsed =
        attempt([&] { value = conv::parseDouble(text, locale); }, text, number, {13, 6});
    // Error 6 still counts as numeric, error 13 does not. On success number stays 0, so parsed has
    // to be tested as well.
    if (conv::isNumeric(text, locale) != (parsed || number == 6))
        found("isNumeric disagrees with parseDouble", text);
    if (!parsed)
        return;
    if (!std::isfinite(value))
        found("parseDouble gave a value that is not finite", text);
    const Text shown = conv::formatDouble(value, locale);
    double again = 0;
    // Fifteen digits round the largest doubles up past the range, as the standard form does.
    if (!attempt([&] { again = conv::parseDouble(shown, locale); }, shown, number, {6})) {
        // The largest double, 1.7976931348623157e308, becomes 1.79769313486232e308 at fifteen
        // digits, which is out of range. Error 6 is accepted only from the limit upwards.
        if (std::fabs(value) < kLargestReadableBack)
            found("a formatted number overflows when read back: \"" + toUtf8(shown) + "\"", text);
        return;
    }
    // Texts are compared, not doubles, because fifteen digits can lose the last bits:
    // 0.30000000000000004 is shown as 0.3 and reads back as a different double.
    if (conv::formatDouble(again, locale) != shown)
        found("a formatted number does not read back to itself: \"" + toUtf8(shown) + "\"", text);
}

template <class Int, class Parse>
void checkInteger(const Text& text, const LocaleInfo& locale, Parse parse) {
    Int value = 0;
    int32_t number = 0;
    if (!attempt([&] { value = parse(text, locale); }, text, number, {13, 6}))
        return;
    const Text shown = conv::formatDouble(value, locale);
    Int again = 0;
    // Here the values must match exactly: even 2147483647 has only ten digits, so formatting as a
    // double loses nothing. The empty list makes any AutomationError a finding.
    if (!attempt([&] { again = parse(shown, locale); }, shown, number, {}) || again != value)
        found("an integer does not read back from its text \"" + toUtf8(shown) + "\"", text);
}

void checkDate(const Text& text, const LocaleInfo& locale) {
    OleDate value;
    int32_t number = 0;
    const bool parsed = attempt([&] { value = conv::parseDate(text, locale); }, text, number, {13});
    const std::optional<OleDate> tried = conv::tryParseDate(text, locale);
    // Both parsers must accept the same texts and, where they accept one, give equal dates.
    if (tried.has_value() != parsed || (parsed && !(*tried == value)))
        found("tryParseDate disagrees with parseDate", text);
    if (!parsed)
        return;
    Text shown;
    // A date that parsed may still be refused by formatDate, but only with error 5.
    if (!attempt([&] { shown = conv::formatDate(value, locale); }, text, number, {5}))
        return;
    OleDate again;
    if (!attempt([&] { again = conv::parseDate(shown, locale); }, shown, number, {}))
        found("formatDate wrote text parseDate refuses: \"" + toUtf8(shown) + "\"", text);
    if (conv::formatDate(again, locale) != shown)
        found("a formatted date does not read back to itself: \"" + toUtf8(shown) + "\"", text);
}

}  // namespace

void convertText(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return;
    static const LocaleInfo enUS = LocaleInfo::enUS();
    static const LocaleInfo deDE = LocaleInfo::deDE();
    // Bit 0 picks the locale and bit 1 the encoding: a first byte of 3 means de-DE and UTF-16, 0
    // means en-US and UTF-8. An input of one byte checks the empty text.
    const LocaleInfo& locale = (bytes[0] & 1) != 0 ? deDE : enUS;
    const Text text = decode(bytes.subspan(1), (bytes[0] & 2) != 0);
    checkDouble(text, locale);
    checkInteger<int16_t>(text, locale, conv::parseI2);
    checkInteger<int32_t>(text, locale, conv::parseI4);
    checkDate(text, locale);
}

}  // namespace kelvarin::fuzz
