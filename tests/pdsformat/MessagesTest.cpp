// The format's message forms: arguments land in place and are never read as placeholders.
#include <gtest/gtest.h>

#include <vector>

#include "pdsformat/Messages.h"

namespace kelvarin::pds {
namespace {

// Fills message forms from the pdsformat table and compares each complete text with the expected
// one. The rows cover arguments in order, too few, too many, and a value without a message, which
// gives an empty text.
TEST(PdsMessages, ArgumentsFillThePlaceholdersAsGiven) {
    struct Row {
        const char* name;
        Text text;
        Text expected;
    };
    const std::vector<Row> rows = {
        {"in order", messageText(Message::kRepeatedAboveInputs, {u"f", u"3", u"2"}),
         u"Function 'f' specifies a 'REPEATEDPARAMETER' (3) greater than 'INPARAMETERCOUNT' (2)."},
        {"a name that looks like a placeholder", messageText(Message::kFunctionExists, {u"%2%1"}),
         u"Function '%2%1' conflicts with an existing function."},
        {"a missing argument is empty", messageText(Message::kFileNotFound), u"File '' not found."},
        {"no placeholders", messageText(Message::kNotAPackage, {u"ignored"}),
         u"The selected file is not a PDS document."},
        {"a value that is no code", messageText(Message::kCount, {u"x"}), u""},
    };
    // All texts were already built with the table, so this loop only compares; EXPECT lets the
    // remaining rows run after a mismatch.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.text, row.expected);
    }
}

}  // namespace
}  // namespace kelvarin::pds
