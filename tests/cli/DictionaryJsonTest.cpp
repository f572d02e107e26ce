// IN.json reading with placed errors, and the dictionary's JSON form.
#include <gtest/gtest.h>

#include "frontends/cli/UsageError.h"
#include "frontends/cli/json/DictionaryJson.h"
#include "tests/cli/WrittenDictionary.h"

namespace kelvarin::cli {
namespace {

// Reads dictionaries from JSON text, checks the typed values that result and checks the one-line
// error raised for each kind of bad input. Good input goes through readDictionaryJson and is
// looked up by key or written back and compared with its source. Bad input must raise a UsageError
// that starts with the file name and the line of the fault, followed by the entry's number and,
// once known, its key. The tables hold only the start of each message, so later detail may vary.
TEST(DictionaryJson, EveryValueTypeRoundTripsInOrder) {
    // The numbers sit at the edges of their types, such as -32768 for i2 and 2147483647 for i4.
    // The r8 value -3.0 has no fraction yet must stay an r8, the empty key is allowed, and the
    // text mixes all three line ends with a surrogate pair.
    const Json entries = Json::parse(R"([
        {"key": "Z first", "type": "empty", "value": null},
        {"key": "ParamCount", "type": "i2", "value": -32768},
        {"key": "Mode", "type": "i4", "value": 2147483647},
        {"key": "Ratio", "type": "r8", "value": 0.1},
        {"key": "Whole", "type": "r8", "value": -3.0},
        {"key": "Flag", "type": "bool", "value": true},
        {"key": "FuncDesc", "type": "bstr", "value": "line 1\r\nline 2\rline 3\n\u00e9\ud83d\ude00"},
        {"key": "", "type": "bstr", "value": ""},
        {"key": "When", "type": "date", "value": "1765-04-24T05:45:36"}
    ])");
    // The name "in.json" only labels errors; the content comes from the string passed before it.
    const auto dictionary = readDictionaryJson(Json{{"dictionary", entries}}.dump(), "in.json");
    EXPECT_EQ(dictionary->count(), 9);
    EXPECT_EQ(dictionary->item(Variant(u"ParamCount")), Variant(int16_t{-32768}));
    EXPECT_EQ(dictionary->item(Variant(u"Mode")), Variant(int32_t{2147483647}));
    EXPECT_EQ(dictionary->item(Variant(u"FuncDesc")),
              Variant(Text(u"line 1\r\nline 2\rline 3\n\u00e9\U0001F600")));
    // Writing back must give the same entries in the same order, because an ordered JSON array and
    // its ordered objects are compared member by member.
    EXPECT_EQ(writtenDictionary(*dictionary), entries);
}

TEST(DictionaryJson, IntegralNumbersAreIntegersAndOtherMembersAreIgnored) {
    // An integer type asks for a whole value, not for a certain spelling: 5.0 is read as 5 and
    // -2e3 as -2000. The unknown "transcript" and "note" members are passed over, so output that
    // also carries a transcript can be read back in.
    const auto dictionary = readDictionaryJson(
        R"({"transcript": [], "dictionary": [
            {"key": "A", "type": "i2", "value": 5.0, "note": "written by a tool"},
            {"key": "B", "type": "i4", "value": -2e3},
            {"key": "C", "type": "r8", "value": 7}]})",
        "in.json");
    EXPECT_EQ(dictionary->item(Variant(u"A")), Variant(int16_t{5}));
    EXPECT_EQ(dictionary->item(Variant(u"B")), Variant(int32_t{-2000}));
    EXPECT_EQ(dictionary->item(Variant(u"C")), Variant(7.0));
}

TEST(DictionaryJson, AnEmptyListIsAnEmptyDictionary) {
    EXPECT_EQ(readDictionaryJson(R"({"dictionary": []})", "in.json")->count(), 0);
}

TEST(DictionaryJson, FaultsNameTheFileTheLineAndTheEntry) {
    struct Row {
        const char* name;
        const char* json;
        const char* error;
    };
    const Row rows[] = {
        {"syntax error", "{\"dictionary\": [\n  {\"key\": \"A\",,\n]}",
         "in.json:2: not valid JSON: "},
        {"empty file", "", "in.json:1: not valid JSON: "},
        {"unterminated", "{\"dictionary\": [\n", "in.json:2: not valid JSON: "},
        {"invalid UTF-8", "{\"dictionary\": [\n{\"key\": \"\xC3\x28\"}]}",
         "in.json:2: not valid JSON: "},
        {"not an object", "[1, 2]", "in.json:1: the document must be an object"},
        {"no dictionary", "{\n\"dict\": []}", "in.json:1: no \"dictionary\" member"},
        {"dictionary not a list", "{\n\n\"dictionary\": {}}",
         "in.json:3: \"dictionary\" must be an array"},
        {"entry not an object", "{\"dictionary\": [\n\n  42]}",
         "in.json:3: entry 1: an entry must be an object"},
        {"no key", "{\"dictionary\": [\n  {\"type\": \"i2\", \"value\": 1}]}",
         "in.json:2: entry 1: no \"key\" member"},
        {"key not text", "{\"dictionary\": [{\n\"key\": 7, \"type\": \"i2\", \"value\": 1}]}",
         "in.json:2: entry 1: \"key\" must be a string"},
        {"no type", "{\"dictionary\": [\n  {\"key\": \"A\", \"value\": 1}]}",
         "in.json:2: entry 1 (\"A\"): no \"type\" member"},
        {"no value", "{\"dictionary\": [\n  {\"key\": \"A\", \"type\": \"empty\"}]}",
         "in.json:2: entry 1 (\"A\"): no \"value\" member"},
        {"unknown type",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\": 1},\n"
         "  {\"key\": \"B\",\n   \"type\": \"i8\", \"value\": 1}]}",
         "in.json:3: entry 2 (\"B\"): unknown type \"i8\" (expected empty, i2, i4, r8, bool, "
         "bstr or date)"},
        {"i2 too large",
         "{\"dictionary\": [{\"key\": \"RepCnt\", \"type\": \"i2\",\n\"value\": 70000}]}",
         "in.json:2: entry 1 (\"RepCnt\"): i2 value 70000 is out of range (-32768 to 32767)"},
        {"i2 too small",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\": -32769}]}",
         "in.json:1: entry 1 (\"A\"): i2 value -32769 is out of range (-32768 to 32767)"},
        {"i4 too large",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i4\", \"value\": 2147483648}]}",
         "in.json:1: entry 1 (\"A\"): i4 value 2147483648 is out of range (-2147483648 to "
         "2147483647)"},
        {"beyond 64 bits",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i4\", \"value\": 1e30}]}",
         "in.json:1: entry 1 (\"A\"): i4 value 1e+30 is out of range"},
        {"huge unsigned",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\": 18446744073709551615}]}",
         "in.json:1: entry 1 (\"A\"): i2 value 18446744073709551615 is out of range"},
        {"i2 with a fraction",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\": 1.5}]}",
         "in.json:1: entry 1 (\"A\"): an i2 value must be an integer, not 1.5"},
        {"i2 as text", "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\": \"1\"}]}",
         "in.json:1: entry 1 (\"A\"): an i2 value must be an integer, not \"1\""},
        {"r8 overflow", "{\"dictionary\": [{\"key\": \"A\", \"type\": \"r8\", \"value\": 1e400}]}",
         "in.json:1: not valid JSON: number overflow parsing '1e400'"},
        {"r8 as text", "{\"dictionary\": [{\"key\": \"A\", \"type\": \"r8\", \"value\": \"1\"}]}",
         "in.json:1: entry 1 (\"A\"): an r8 value must be a number"},
        {"bool as number", "{\"dictionary\": [{\"key\": \"A\", \"type\": \"bool\", \"value\": 1}]}",
         "in.json:1: entry 1 (\"A\"): a bool value must be true or false"},
        {"bstr as number", "{\"dictionary\": [{\"key\": \"A\", \"type\": \"bstr\", \"value\": 1}]}",
         "in.json:1: entry 1 (\"A\"): a bstr value must be a string"},
        {"empty with a value",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"empty\", \"value\": \"\"}]}",
         "in.json:1: entry 1 (\"A\"): an empty value must be null"},
        {"impossible date",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"date\", \"value\": "
         "\"2001-02-29T00:00:00\"}]}",
         "in.json:1: entry 1 (\"A\"): a date value must be a string \"YYYY-MM-DDTHH:MM:SS\" from "
         "0100-01-01 to 9999-12-31, not \"2001-02-29T00:00:00\""},
        {"duplicate key",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\": 1},\n"
         "{\"key\": \"A\", \"type\": \"i2\", \"value\": 2}]}",
         "in.json:2: entry 2 (\"A\"): the key appears twice"},
        {"member twice in an entry",
         "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\",\n\"value\": 1, \"value\": 2}]}",
         "in.json:2: the member \"value\" appears twice in one object"},
        {"dictionary twice",
         "{\"dictionary\": [],\n\n\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\": "
         "1}]}",
         "in.json:3: the member \"dictionary\" appears twice in one object"},
        {"member twice in an ignored object",
         "{\"note\": {\"a\": 1,\n \"a\": 2}, \"dictionary\": []}",
         "in.json:2: the member \"a\" appears twice in one object"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            readDictionaryJson(row.json, "in.json");
            // A non-fatal failure, so the remaining rows still run after one input is wrongly
            // accepted.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            // Only as many characters as the row holds are compared; a message shorter than that
            // is compared whole and simply differs.
            EXPECT_EQ(std::string(error.what()).substr(0, std::string(row.error).size()), row.error)
                << error.what();
            // Even a quoted value or a parser's own text must not break the message over two
            // lines.
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
}

// Each entry on four lines of its own, so entry i (from 1) opens on line 4 * i - 2; one entry
// is replaced by faulty text.
std::string longDocument(int entries, int faulty, const std::string& faultyEntry) {
    std::string text = "{\"dictionary\": [\n";
    for (int i = 1; i <= entries; ++i) {
        // The faulty text must also span four lines, or the entries after it would no longer open
        // where the formula says.
        text += i == faulty ? faultyEntry
                            : "{\"key\": \"K" + std::to_string(i) +
                                  "\",\n \"type\": \"i2\",\n \"value\": 1\n}";
        // JSON allows no comma after the last element, so the last entry gets a line end alone.
        text += i < entries ? ",\n" : "\n";
    }
    return text + "]}";
}

TEST(DictionaryJson, FaultsLateInALongDocumentKeepTheirLines) {
    struct Row {
        const char* name;
        int faulty;
        std::string entry;
        std::string error;
    };
    // The expected lines follow from the formula. Entry 1900 opens on 4 * 1900 - 2 = 7598 and its
    // value is two lines further down, at 7600. Entry 1000 repeats the key K1 on its opening line,
    // 3998.
    const Row rows[] = {
        {"value out of range", 1'900, "{\"key\": \"B\",\n \"type\": \"i2\",\n \"value\": 1e9\n}",
         "in.json:7600: entry 1900 (\"B\"): i2 value"},
        {"unknown type", 2'000, "{\"key\": \"B\",\n \"type\": \"x\",\n \"value\": 1\n}",
         "in.json:7999: entry 2000 (\"B\"): unknown type"},
        {"syntax error", 1'500, "{\"key\": \"B\",\n \"type\": \"i2\",,\n \"value\": 1\n}",
         "in.json:5999: not valid JSON: "},
        {"duplicate key", 1'000, "{\"key\": \"K1\",\n \"type\": \"i2\",\n \"value\": 1\n}",
         "in.json:3998: entry 1000 (\"K1\"): the key appears twice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            // The document keeps its 2000 entries whichever one is faulty, so the fault is found
            // deep inside a long text.
            readDictionaryJson(longDocument(2'000, row.faulty, row.entry), "in.json");
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()).substr(0, row.error.size()), row.error)
                << error.what();
        }
    }
}

TEST(DictionaryJson, ANumberAtTheEndOfALineIsPlacedOnItsOwnLine) {
    try {
        readDictionaryJson(
            "{\"dictionary\": [{\"key\": \"A\", \"type\": \"i2\", \"value\":\n"
            "99999\n}]}",
            "in.json");
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()).substr(0, 10), "in.json:2:");
    }
}

}  // namespace
}  // namespace kelvarin::cli
