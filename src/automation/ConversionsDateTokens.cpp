// Date tokenizer: locale words are matched case-insensitively as prefixes of the remaining text,
// in the order full months, abbreviated months, day names, abbreviated day names, AM, PM.
#include "automation/ConversionsDateTokens.h"

#include "automation/ConversionsChars.h"

namespace kelvarin::conv::detail {
namespace {

// Larger numbers are never a valid date part; saturating keeps the arithmetic safe.
constexpr int64_t kNumberCap = 1'000'000'000;

class DateTokenizer {
  public:
    DateTokenizer(TextView text, const LocaleInfo& locale) : m_text(text), m_locale(locale) {}

    std::optional<DateTokens> run() {
        while (m_pos < m_text.size()) {
            if (!step())
                return std::nullopt;
        }
        return m_tokens;
    }

  private:
    bool isLast() const { return m_pos + 1 == m_text.size(); }
    DateField* previous() {
        return m_tokens.count == 0 ? nullptr : &m_tokens.fields[m_tokens.count - 1];
    }
    bool skip() {
        ++m_pos;
        return true;
    }

    bool step() {
        const char16_t c = m_text[m_pos];
        if (isDigit(c))
            return readNumber();
        if (isBlank(c))
            return skip();
        if (c == u',')
            return !isLast() && skip();
        const TextView dateSeparator = m_locale.dateSeparator;
        const bool date =
            c == u'-' || c == u'/' || (dateSeparator.size() == 1 && c == dateSeparator[0]);
        if (date || c == u':' || c == u'.') {
            DateField* field = previous();
            if (!field || isLast())
                return false;
            if (date && ++m_dateSeparators > 2)
                return false;
            (date ? field->dateSeparator : field->timeSeparator) = true;
            return skip();
        }
        return readWord();
    }

    bool readNumber() {
        if (m_tokens.count == DateTokens::kMaxFields)
            return false;
        int64_t value = 0;
        for (; m_pos < m_text.size() && isDigit(m_text[m_pos]); ++m_pos) {
            value = value * 10 + (m_text[m_pos] - u'0');
            if (value > kNumberCap)
                value = kNumberCap;
        }
        m_tokens.fields[m_tokens.count++] = DateField{value};
        return true;
    }

    bool takeWord(TextView word) {
        if (!matchesAtIgnoreCase(m_text, m_pos, word))
            return false;
        m_pos += word.size();
        return true;
    }

    // A month name with or without its trailing period ("janv." and "janv" alike).
    bool takeMonthName(TextView name) {
        if (takeWord(name))
            return true;
        return name.size() > 1 && name.back() == u'.' && takeWord(name.substr(0, name.size() - 1));
    }

    bool readWord() {
        for (const auto* names : {&m_locale.monthNames, &m_locale.abbreviatedMonthNames}) {
            for (std::size_t i = 0; i < names->size(); ++i) {
                if (takeMonthName((*names)[i]))
                    return addMonth(static_cast<int64_t>(i) + 1);
            }
        }
        for (const auto* names : {&m_locale.dayNames, &m_locale.abbreviatedDayNames}) {
            for (const Text& name : *names) {
                if (takeWord(name))
                    return true;  // a day name is accepted and ignored
            }
        }
        if (takeWord(m_locale.amDesignator))
            return setHalf(DayHalf::Am);
        if (takeWord(m_locale.pmDesignator))
            return setHalf(DayHalf::Pm);
        // Failing the designators, a lone a or p stands for them.
        const char16_t c = m_text[m_pos];
        if (c == u'a' || c == u'A')
            return skip() && setHalf(DayHalf::Am);
        if (c == u'p' || c == u'P')
            return skip() && setHalf(DayHalf::Pm);
        return false;
    }

    // A full stop straight after a month name ("Jan. 25, 2001") is part of the abbreviation,
    // not a time separator; the validation message lists that form as valid.
    bool addMonth(int64_t month) {
        if (m_tokens.count == DateTokens::kMaxFields)
            return false;
        m_tokens.fields[m_tokens.count++] = DateField{month, true};
        if (m_pos < m_text.size() && m_text[m_pos] == u'.' && m_text[m_pos - 1] != u'.')
            ++m_pos;
        return true;
    }

    bool setHalf(DayHalf half) {
        if (m_tokens.count == 0 || m_tokens.half != DayHalf::None)
            return false;
        m_tokens.half = half;
        m_tokens.halfField = m_tokens.count - 1;
        return true;
    }

    TextView m_text;
    const LocaleInfo& m_locale;
    std::size_t m_pos = 0;
    int m_dateSeparators = 0;
    DateTokens m_tokens;
};

}  // namespace

std::optional<DateTokens> tokenizeDate(TextView text, const LocaleInfo& locale) {
    return DateTokenizer(text, locale).run();
}

}  // namespace kelvarin::conv::detail
