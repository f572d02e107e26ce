// The one table of fixed message texts; texts are kept exactly, typos and double blanks included.
#include "model/ErrorMessages.h"

#include <array>

#include "model/TextRules.h"
#include "platform/MessageBoxService.h"

namespace kelvarin {
namespace {

constexpr char16_t kCrLf[] = u"\r\n";
constexpr char16_t kIncompatible[] = u"Default value is not compatible with selected type.";

const std::array<Text, 34>& messageTable() {
    static const std::array<Text, 34> kTexts = [] {
        const Text incompatible = Text(kIncompatible) + kCrLf;
        std::array<Text, 34> t;
        t[0] = u"Internal error.";
        t[1] = u"Please enter a description for the library.";
        t[2] = u"Please enter a valid function name.";
        t[3] = u"Please enter a description for the function.";
        t[4] = u"Please enter a valid parameter name.";
        t[5] = u"Please enter a valid property name.";
        t[6] = u"Function name limited to 100 characters.";
        t[7] = u"Function description limited to 250 characters.";
        t[8] = u"Parameter name limited to 100 characters.";
        t[9] = u"Property name limited to 100 characters.";
        t[10] = u"Property description limited to 100 characters.";
        t[11] = u"Function name must be unique within package.";
        t[12] = u"Name conflicts with an existing parameter name.";
        t[13] = u"Name conflicts with an existing property name.";
        t[14] = u"The specified property name is reserved. Please choose a different name.";
        t[15] = u"This required property cannot be deleted.";
        t[16] = u"Function must have at least one input parameter.";
        t[17] = u"Aggregation functions are only allowed one input parameter.";
        t[18] = u"Function must have exactly one output parameter.";
        t[19] = u"Vector output not allowed if there are no vector inputs.";
        t[20] = u"Invalid selection.  Please select from list.";
        t[21] = u"Invalid repeat count.  Must not exceed input count.";
        t[22] =
            u"Invalid use of 'order is significant' option.  First input must be of type vector.";
        t[23] = u"Please enter a default value.";
        t[24] = kIncompatible;
        t[25] = incompatible + u"Valid range: 0 .. 255";
        t[26] = incompatible + u"Valid range: -32768 .. 32767";
        t[27] = incompatible + u"Valid range: -2,147,483,648 .. 2,147,483,647";
        t[28] = incompatible + u"Valid range: approximately -3.4e38 .. 3.4e38";
        t[29] = incompatible + u"Valid range: approximately -1.7e308 .. 1.7e308";
        t[30] = incompatible + u"Valid values: false" + kCrLf + Text(21, u' ') + u"true";
        t[31] = Text(u"The default value cannot contain the following characters: ") +
                kForbiddenTextChars;
        t[32] = incompatible + u"Valid formats:";
        for (const char16_t* format :
             {u"25 January 2001", u"8:30:00", u"20:30:00", u"January 25, 2001 8:30:00",
              u"8:30:00 Jan. 25, 2001", u"1/25/2001 8:30:00"}) {
            t[32] += Text(kCrLf) + u"\t" + format;
        }
        t[33] = Text(u"The function description cannot contain the following characters: ") +
                kForbiddenTextChars;
        return t;
    }();
    return kTexts;
}

}  // namespace

Text ErrorMessageText(int32_t code) {
    const auto& table = messageTable();
    if (code < 0 || static_cast<std::size_t>(code) >= table.size())
        return {};
    return table[static_cast<std::size_t>(code)];
}

void ShowErrorMessage(int32_t code, const Text& title) {
    showMessage(ErrorMessageText(code), MsgButtons::Ok, MsgIcon::None, u"Error in " + title);
}

}  // namespace kelvarin
