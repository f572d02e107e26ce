// Pattern rewriting: both syntaxes quote literals with apostrophes; they differ in the letters.
#include "adapters/icu/IcuPattern.h"

#include <string_view>
#include <vector>

namespace kelvarin::icudata {
namespace {

// Rewrites ICU date and time patterns as Windows-style ones and answers questions about the
// result. split breaks a pattern into Parts, field runs and literal text, with the quoting already
// undone; each public function works on that list, and those that return a pattern put quotes back
// through appendWindowsLiteral. The caller of split chooses the field letters: every ASCII letter
// for an ICU pattern, only those of isWindowsField for a Windows one. A Part uses letter and count
// when field is true, and literal otherwise.
struct Part {
    bool field = false;
    char16_t letter = 0;
    std::size_t count = 0;  // run length of a field
    Text literal;           // unquoted text of a literal
};

bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isBidiMark(char16_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C;
}
bool isNoBreakSpace(char16_t c) {
    return c == 0x00A0 || c == 0x202F;
}

// Literal characters join the Part before them unless that is a field, so two literal Parts never
// stand side by side. firstSeparator and replaceLiteral rely on this to see the whole text between
// two fields at once.
void appendLiteral(std::vector<Part>& parts, char16_t c) {
    if (parts.empty() || parts.back().field)
        parts.push_back(Part{});
    parts.back().literal.push_back(c);
}

// Splits a pattern into field runs and literal text; `isField` tells the field letters.
template <class IsField>
std::vector<Part> split(TextView pattern, IsField isField) {
    // For "h 'o''clock' a" the list is the field h, the literal " o'clock " with both blanks, and
    // the field a.
    std::vector<Part> parts;
    for (std::size_t i = 0; i < pattern.size();) {
        const char16_t c = pattern[i];
        if (c == u'\'') {
            // Outside quotes, a doubled apostrophe is one literal apostrophe and opens no quoted
            // text.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                appendLiteral(parts, u'\'');
                i += 2;
                continue;
            }
            // Quoted text up to the closing apostrophe; '' inside stands for one apostrophe.
            for (++i; i < pattern.size(); ++i) {
                if (pattern[i] != u'\'') {
                    appendLiteral(parts, pattern[i]);
                } else if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                    appendLiteral(parts, u'\'');
                    ++i;
                } else {
                    break;
                }
            }
            // Steps over the closing apostrophe. Without one, the quoted text ran to the end of
            // the pattern, and the outer loop ends too.
            ++i;
            continue;
        }
        if (isField(c)) {
            // A run is one letter repeated, so "MMdd" gives M with count 2 and d with count 2,
            // with no literal between them.
            std::size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c)
                ++run;
            parts.push_back(Part{true, c, run, {}});
            i += run;
            continue;
        }
        appendLiteral(parts, c);
        ++i;
    }
    return parts;
}

bool isWindowsField(char16_t c) {
    // The case of a letter matters: M is the month and m the minute. A letter outside this list is
    // literal text even when unquoted.
    return std::u16string_view(u"dMyhHmstg").find(c) != std::u16string_view::npos;
}

void appendWindowsLiteral(Text& out, TextView literal) {
    // Separators such as "." or "/" are written bare. Text with an ASCII letter or an apostrophe
    // is quoted as a whole, its apostrophes doubled: o'clock is written 'o''clock'.
    bool needsQuotes = false;
    for (const char16_t c : literal)
        needsQuotes = needsQuotes || isAsciiLetter(c) || c == u'\'';
    if (!needsQuotes) {
        out.append(literal);
        return;
    }
    out.push_back(u'\'');
    for (const char16_t c : literal) {
        if (c == u'\'')
            out.push_back(u'\'');
        out.push_back(c);
    }
    out.push_back(u'\'');
}

// The Windows field for an ICU field run; empty when Windows has no equivalent.
Text windowsField(char16_t letter, std::size_t count, bool fourDigitYear) {
    // Day, hour, minute and second runs are cut to two letters, since a longer run of d would mean
    // a weekday name.
    const std::size_t upToTwo = count < 2 ? count : 2;
    switch (letter) {
        case u'y':
        case u'Y':
        case u'u':
        case u'U':
        case u'r':
            // "yy" needs both a run of exactly two letters and fourDigitYear false. ICU's single y
            // is the full year, so it becomes "yyyy".
            return fourDigitYear || count != 2 ? u"yyyy" : u"yy";
        case u'M':
        case u'L':
            return count <= 2 ? Text(count, u'M') : count == 3 ? u"MMM" : u"MMMM";
        case u'd':
            return Text(upToTwo, u'd');
        case u'E':
        case u'c':
        case u'e':
            // Weekday names have at least three letters here, which is how dateOrderOf tells them
            // from day numbers.
            return count <= 3 ? u"ddd" : u"dddd";
        case u'a':
        case u'b':
        case u'B':
            return u"tt";
        case u'h':
        case u'K':
            return Text(upToTwo, u'h');
        case u'H':
        case u'k':
            return Text(upToTwo, u'H');
        case u'm':
            return Text(upToTwo, u'm');
        case u's':
            return Text(upToTwo, u's');
        default:
            // The literals around a dropped field stay: "h:mm:ss a z" becomes "h:mm:ss tt " with a
            // blank at the end, which trimLiterals can take off.
            return {};
    }
}

Text unquotedTrimmed(TextView literal) {
    std::size_t first = 0;
    std::size_t last = literal.size();
    // The two bounds never cross, so a literal of blanks alone gives an empty text.
    while (first < last && (literal[first] == u' ' || isNoBreakSpace(literal[first])))
        ++first;
    while (last > first && (literal[last - 1] == u' ' || isNoBreakSpace(literal[last - 1])))
        --last;
    return Text(literal.substr(first, last - first));
}

}  // namespace

Text windowsPattern(TextView icuPattern, bool fourDigitYear) {
    Text out;
    for (const Part& part : split(icuPattern, isAsciiLetter)) {
        if (part.field) {
            out += windowsField(part.letter, part.count, fourDigitYear);
            continue;
        }
        // Filtering comes before quoting. A literal that held nothing but bidi marks ends empty
        // and adds nothing to the pattern.
        Text literal;
        for (const char16_t c : part.literal) {
            if (isBidiMark(c))
                continue;
            literal.push_back(isNoBreakSpace(c) ? u' ' : c);
        }
        appendWindowsLiteral(out, literal);
    }
    return out;
}

DateOrder dateOrderOf(TextView windowsPattern) {
    std::u16string order;
    for (const Part& part : split(windowsPattern, isWindowsField)) {
        // Runs of three or more d are weekday names. If they counted, "dddd, M/d/yyyy" would read
        // as day-month-year instead of month-day-year.
        const bool dateField = part.field && (part.letter == u'y' || part.letter == u'M' ||
                                              (part.letter == u'd' && part.count <= 2));
        if (dateField && order.find(part.letter) == std::u16string::npos)
            order.push_back(part.letter);
    }
    if (order == u"dMy")
        return DateOrder::DayMonthYear;
    if (order == u"yMd")
        return DateOrder::YearMonthDay;
    // "Mdy" arrives here together with every order that has no case above, such as "My" from a
    // pattern without a day.
    return DateOrder::MonthDayYear;
}

Text firstSeparator(TextView windowsPattern) {
    const std::vector<Part> parts = split(windowsPattern, isWindowsField);
    // Literals before the first field are passed over. Two fields that touch, as in "HHmm", give
    // an empty text, and so does a pattern that ends with its first field.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].field)
            return parts[i + 1].field ? Text{} : unquotedTrimmed(parts[i + 1].literal);
    }
    return {};
}

Text replaceLiteral(TextView windowsPattern, TextView from, TextView to) {
    Text out;
    for (const Part& part : split(windowsPattern, isWindowsField)) {
        // Fields are written back unchanged. The comparison takes the whole unquoted literal, so
        // with from "." the pattern "HH.mm.ss" changes, but a literal ". " with a blank stays.
        if (part.field)
            out.append(part.count, part.letter);
        else
            appendWindowsLiteral(out, part.literal == from ? to : TextView(part.literal));
    }
    return out;
}

Text trimLiterals(TextView windowsPattern) {
    const std::vector<Part> parts = split(windowsPattern, isWindowsField);
    std::size_t first = 0;
    std::size_t last = parts.size();
    // A pattern without any field leaves first equal to last and gives an empty result. Literals
    // between fields are kept.
    while (first < last && !parts[first].field)
        ++first;
    while (last > first && !parts[last - 1].field)
        --last;
    Text out;
    for (std::size_t i = first; i < last; ++i) {
        if (parts[i].field)
            out.append(parts[i].count, parts[i].letter);
        else
            appendWindowsLiteral(out, parts[i].literal);
    }
    return out;
}

}  // namespace kelvarin::icudata
