// One left-to-right pass over the number grammar: leading part, radix or decimal body, exponent,
// trailing part; the whole text must be used.
#include "automation/ConversionsNumberScan.h"

#include "automation/ConversionsChars.h"

namespace kelvarin::conv::detail {
namespace {

// Far outside any double, small enough that scale arithmetic never overflows int64_t.
constexpr int64_t kExponentCap = 1'000'000'000;

// The plain, no-break and narrow no-break space. takeThousandsSeparator applies this test to the
// locale's separator and to the input, so either side may use a different one of the three.
constexpr bool isSpaceLike(char16_t c) noexcept {
    return c == 0x20 || c == 0xA0 || c == 0x202F;
}

// Holds the state of a single scan: m_pos only moves forward and the flags are never reset, so
// each text needs a fresh scanner. The take functions advance on a match and otherwise leave m_pos
// alone, which lets callers try alternatives in turn.
class NumberScanner {
  public:
    NumberScanner(TextView text, const LocaleInfo& locale) : m_text(text), m_locale(locale) {}

    std::optional<ScannedNumber> scan() {
        readLeadingPart();
        // A currency symbol rules out the radix form: with "$" as the symbol, "$&H10" goes to the
        // decimal body, which finds no digit at the ampersand and fails.
        if (!m_leadingCurrency && radixPrefix()) {
            if (!readRadixBody())
                return std::nullopt;
        } else if (!readDecimalBody()) {
            return std::nullopt;
        }
        if (!readTrailingPart())
            return std::nullopt;
        // The marks do not cancel out: "(-5)" is -5, just like "-5" and "(5)".
        m_number.negative = m_leadingMinus || m_trailingMinus || m_parenthesis;
        return m_number;
    }

  private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    bool at(char16_t c) const { return !atEnd() && m_text[m_pos] == c; }
    bool take(char16_t c) {
        if (!at(c))
            return false;
        ++m_pos;
        return true;
    }
    bool take(TextView word) {
        if (!matchesAt(m_text, m_pos, word))
            return false;
        m_pos += word.size();
        return true;
    }
    bool takeBlank() {
        if (atEnd() || !isBlank(m_text[m_pos]))
            return false;
        ++m_pos;
        return true;
    }
    // A locale whose thousands separator is a (no-break) space takes any of the three spaces,
    // because users type a plain space where the locale prints a no-break one.
    bool takeThousandsSeparator() {
        const TextView separator = m_locale.thousandsSeparator;
        if (separator.size() == 1 && isSpaceLike(separator[0])) {
            if (atEnd() || !isSpaceLike(m_text[m_pos]))
                return false;
            ++m_pos;
            return true;
        }
        return take(separator);
    }

    // Takes each kind of mark at most once, in any order, with blanks between. A repeated mark
    // stays unread, so "--5" fails in the body. The flags set here also limit what
    // readTrailingPart accepts.
    void readLeadingPart() {
        for (;;) {
            if (takeBlank())
                continue;
            if (!m_leadingPlus && take(u'+')) {
                m_leadingPlus = true;
            } else if (!m_leadingMinus && take(u'-')) {
                m_leadingMinus = true;
            } else if (!m_leadingCurrency && take(m_locale.currencySymbol)) {
                m_leadingCurrency = true;
            } else if (!m_parenthesis && take(u'(')) {
                m_parenthesis = true;
            } else {
                return;
            }
        }
    }

    bool radixPrefix() const {
        if (!at(u'&') || m_pos + 1 >= m_text.size())
            return false;
        const char16_t c = m_text[m_pos + 1];
        return c == u'H' || c == u'h' || c == u'O' || c == u'o';
    }

    // Letters give 10 to 15 whatever the base; the final comparison rejects them for octal, along
    // with 8 and 9.
    static int radixDigit(char16_t c, int base) {
        int value = -1;
        if (isDigit(c))
            value = c - u'0';
        else if (c >= u'a' && c <= u'f')
            value = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            value = c - u'A' + 10;
        return value < base ? value : -1;
    }

    // Call only after radixPrefix has returned true, since it guarantees the two characters
    // indexed and skipped here.
    bool readRadixBody() {
        const bool hex = m_text[m_pos + 1] == u'H' || m_text[m_pos + 1] == u'h';
        const int base = hex ? 16 : 8;
        const int shift = hex ? 4 : 3;
        m_pos += 2;
        m_number.radix = true;
        bool anyDigit = false;
        for (int d; !atEnd() && (d = radixDigit(m_text[m_pos], base)) >= 0; ++m_pos) {
            // Tested before the shift, while the bits about to be lost are still there. Leading
            // zeros never set the flag; sixteen F digits fit and a seventeenth sets it. Scanning
            // goes on so that the remaining digits are still consumed.
            if (m_number.bits >> (64 - shift) != 0)
                m_number.bitsOverflow = true;
            m_number.bits = (m_number.bits << shift) | static_cast<uint64_t>(d);
            anyDigit = true;
        }
        return anyDigit;
    }

    // With "," for thousands and "." for decimals, "1,234.50" collects 123450 with two fraction
    // digits; dropping one trailing zero leaves 12345 and scale 0 - 2 + 1 = -1, which is 1234.5.
    bool readDecimalBody() {
        bool anyDigit = false;
        bool point = false;
        int64_t fractionDigits = 0;
        while (!atEnd()) {
            const char16_t c = m_text[m_pos];
            if (isDigit(c)) {
                anyDigit = true;
                if (point)
                    ++fractionDigits;
                // Leading zeros are dropped but still count as fraction digits: "0.05" gives
                // digits "5" and scale -2.
                if (c != u'0' || !m_number.digits.empty())
                    m_number.digits.push_back(static_cast<char>(c));
                ++m_pos;
            } else if (!point && take(m_locale.decimalSeparator)) {
                point = true;
            } else if (!(anyDigit && !point && takeThousandsSeparator())) {
                // Group sizes are not checked, so "1,2,3" reads as 123. After the decimal
                // separator a thousands separator ends the body.
                break;
            }
        }
        // Either side of the decimal separator may be empty, as in ".5" or "5.", but not both.
        if (!anyDigit)
            return false;
        int64_t trailingZeros = 0;
        // roundedMagnitude relies on this: it takes any digit after the first fractional one as
        // proof that the value is not a tie. For zero, digits is already empty and scale means
        // nothing.
        while (!m_number.digits.empty() && m_number.digits.back() == '0') {
            m_number.digits.pop_back();
            ++trailingZeros;
        }
        // In the grammar the platform follows, an exponent is not read after a currency symbol.
        const int64_t exponent = m_leadingCurrency ? 0 : readExponent();
        m_number.scale = exponent - fractionDigits + trailingZeros;
        return true;
    }

    // An e or E, an optional sign and at least one digit; without the digits nothing is taken
    // and the letter is left over, which fails the whole text.
    int64_t readExponent() {
        if (!at(u'e') && !at(u'E'))
            return 0;
        // Looks ahead with a separate index, so m_pos stays on the letter unless a digit follows.
        std::size_t p = m_pos + 1;
        bool negative = false;
        if (p < m_text.size() && (m_text[p] == u'+' || m_text[p] == u'-'))
            negative = m_text[p++] == u'-';
        if (p >= m_text.size() || !isDigit(m_text[p]))
            return 0;
        int64_t value = 0;
        for (; p < m_text.size() && isDigit(m_text[p]); ++p) {
            value = value * 10 + (m_text[p] - u'0');
            if (value > kExponentCap)
                value = kExponentCap;
        }
        m_pos = p;
        return negative ? -value : value;
    }

    // A sign is refused if the same sign came before, so "5-" is -5 but "-5-" fails. Currency
    // symbols and thousands separators may repeat.
    bool readTrailingPart() {
        bool closed = false;
        for (;;) {
            if (takeBlank())
                continue;
            if (!m_leadingPlus && !m_trailingPlus && take(u'+')) {
                m_trailingPlus = true;
            } else if (!m_leadingMinus && !m_trailingMinus && take(u'-')) {
                m_trailingMinus = true;
            } else if (m_parenthesis && !closed && take(u')')) {
                closed = true;
            } else if (!take(m_locale.currencySymbol) && !takeThousandsSeparator()) {
                break;
            }
        }
        // Both "(5" and "5)" fail: the first is never closed, the second leaves its parenthesis
        // unread.
        return atEnd() && closed == m_parenthesis;
    }

    TextView m_text;
    const LocaleInfo& m_locale;
    std::size_t m_pos = 0;
    ScannedNumber m_number;
    bool m_leadingPlus = false;
    bool m_leadingMinus = false;
    bool m_leadingCurrency = false;
    bool m_parenthesis = false;
    bool m_trailingPlus = false;
    bool m_trailingMinus = false;
};

}  // namespace

std::optional<ScannedNumber> scanNumber(TextView text, const LocaleInfo& locale) {
    return NumberScanner(text, locale).scan();
}

}  // namespace kelvarin::conv::detail
