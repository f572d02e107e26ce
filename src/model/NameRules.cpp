// The name rules whose messages list the offending character sets or name the R rule.
#include "model/NameRules.h"

#include <algorithm>

#include "model/ModelState.h"
#include "model/TextRules.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBoxService.h"

namespace kelvarin {
namespace {

// Tests names against character sets and, for R functions, against reserved words and full-stop
// patterns. The silent helpers give the verdicts; HasBadChar and IsInvalidForR add a message, and
// PassesNameRules combines the same helpers without one, so both routes agree. The reserved words
// come from the thread's model state, and until InitREnvironment has filled them no word counts as
// reserved.
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The character at 1-based position, or NUL past the end (as an empty Mid$ compares).
char16_t charAt(const Text& text, std::size_t position) {
    // Position counts from 1; 0 would pass this test and read before the text.
    return position <= text.size() ? text[position - 1] : u'\0';
}

template <std::size_t N>
constexpr TextView charSet(const char16_t (&chars)[N]) {
    // N counts the literal's terminating NUL, which must not become part of the set.
    return {chars, N - 1};
}

void showInvalidForR(const Text& name) {
    showMessage(u"The name '" + name + u"' is an invalid R name.  Please choose a different name.",
                MsgButtons::Ok, MsgIcon::None, Text(u"IsInvalidForR"));
}

bool beginsBadly(const Text& name, bool bRRules) {
    // The empty test must come first, since front() needs at least one character.
    return !name.empty() && (bRRules ? kRFirstSet : kGeneralFirstSet).contains(name.front());
}

bool holdsForbidden(const Text& name, bool bRRules) {
    return containsAnyOf(name, bRRules ? kRForbiddenSet : kGeneralForbiddenSet);
}

// The R rules' verdict, without its message.
bool breaksRRules(const Text& name) {
    const auto& reserved = gRReservedWords();
    if (std::find(reserved.begin(), reserved.end(), name) != reserved.end())
        return true;
    // Only names that start with a full stop can break the remaining rules.
    if (charAt(name, 1) != u'.')
        return false;
    // The second character decides ".5x"; ".x" goes on and passes.
    if (isDigit(charAt(name, 2)) || name == u".")
        return true;
    // "..1" fails on its third character and "..a" passes. "..." never gets here once the reserved
    // words are loaded, because it is one of them.
    return (charAt(name, 2) == u'.' && isDigit(charAt(name, 3))) || name == u"..";
}

}  // namespace

bool HasBadChar(const Text& name, bool bRRules) {
    // Kept outside the lambda and set before each message, so the verdict survives an error raised
    // while the box is shown.
    bool bBad = false;
    runReported(u"HasBadChar", [&] {
        if (name.empty())
            return;
        // The sets' texts for the messages, their masks for the tests.
        const TextView firstChars = bRRules ? charSet(kRFirstChars) : charSet(kGeneralFirstChars);
        const TextView forbidden =
            bRRules ? charSet(kRForbiddenChars) : charSet(kGeneralForbiddenChars);
        if (beginsBadly(name, bRRules)) {
            bBad = true;
            showMessage(u"The name '" + name +
                            u"' cannot begin with any of the following characters:\r\n\r\n" +
                            Text(firstChars),
                        MsgButtons::Ok, MsgIcon::None, Text(u"HasBadChar"));
            // Stops here so that a name breaking both rules shows one message.
            return;
        }
        if (holdsForbidden(name, bRRules)) {
            bBad = true;
            showMessage(u"The name '" + name +
                            u"' cannot contain any of the following characters:\r\n\r\n" +
                            Text(forbidden),
                        MsgButtons::Ok, MsgIcon::None, Text(u"HasBadChar"));
        }
    });
    return bBad;
}

bool IsInvalidForR(const Text& name, bool bRFunc) {
    if (!bRFunc || !breaksRRules(name))
        return false;
    showInvalidForR(name);
    return true;
}

bool PassesNameRules(const Text& name, bool bRFunc) {
    return !beginsBadly(name, bRFunc) && !holdsForbidden(name, bRFunc) &&
           !(bRFunc && breaksRRules(name));
}

}  // namespace kelvarin
