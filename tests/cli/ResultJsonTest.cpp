// The streamed result object against the layout of a whole-document dump.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "automation/Dictionary.h"
#include "frontends/cli/console/Transcript.h"
#include "frontends/cli/json/DictionaryJson.h"
#include "frontends/cli/json/IsoDate.h"
#include "frontends/cli/json/ResultJson.h"

namespace kelvarin::cli {
namespace {

// Compares the text that writeResultJson streams, byte for byte, with a reference built as one
// JSON document and dumped. wholeDocument and documentValue make the reference, streamed captures
// the real output, and the helpers between them produce texts that are hard to escape or to split.
// Further tests check that a failing write leaves the stream untouched and that valueJsonText
// gives single values in compact form.
std::string streamed(const Json& transcript, const HostDictionary& dictionary) {
    std::ostringstream out;
    writeResultJson(out, transcript, dictionary);
    return out.str();
}

// The result as the commands once wrote it: one document, then its dump.
Json documentValue(const Variant& value) {
    // An object has no JSON value and becomes null like an empty one; the "type" member beside it
    // tells the two apart.
    switch (value.type()) {
        case VarType::Empty:
        case VarType::Object:
            return nullptr;
        case VarType::I2:
            return value.i2();
        case VarType::I4:
            return value.i4();
        case VarType::R8:
            return value.r8();
        case VarType::Bool:
            return value.boolean();
        case VarType::BStr:
            return toUtf8(value.bstr());
        case VarType::Date:
            // The result is dereferenced unchecked, so this reference works only for dates within
            // the range formatIsoDate accepts. The rows with dates outside it never reach this
            // function.
            return *formatIsoDate(value.date());
    }
    return nullptr;
}

// Lists the entries in the order forEach visits them, then dumps with an indent of two and a
// closing newline. The streamed text has to match all of this, spacing included.
std::string wholeDocument(const Json& transcript, const HostDictionary& dictionary) {
    Json list = Json::array();
    dictionary.forEach([&](const Variant& key, const Variant& value) {
        list.push_back(Json{{"key", toUtf8(key.bstr())},
                            {"type", varTypeName(value.type())},
                            {"value", documentValue(value)}});
    });
    return Json{{"transcript", transcript}, {"dictionary", list}}.dump(2) + "\n";
}

Text repeated(TextView piece, std::size_t times) {
    Text out;
    for (std::size_t i = 0; i < times; ++i)
        out.append(piece);
    return out;
}

// JSON requires escapes for the codes below 0x20, the quote and the backslash, but not for 0x7F or
// the slash. Having them in one text shows up both a missing escape and a needless one.
Text everyControlCharacter() {
    Text out;
    for (char16_t c = 0; c < 0x20; ++c)
        out.push_back(c);
    return out + u"\x7F\"\\/";
}

// Text long enough to be escaped in several pieces, made of surrogate pairs after a prefix of
// one or no character, so that wherever the pieces end, one of the two texts has a pair there.
Text longTextOfPairs(TextView prefix) {
    // Each pair takes two code units, so this makes 80,000 units after the prefix. Without a
    // prefix every pair starts at an even index, and after a prefix of one unit at an odd one.
    return Text(prefix) + repeated(u"\U0001F600", 40'000);
}

// Each character that is escaped or encoded at each place among plain ones, so that every
// position of a group of code units written at once meets it.
std::vector<std::pair<Text, Variant>> specialsAtEveryPlace() {
    const TextView specials[] = {u"\"",     u"\\",     u"\x1F",       u"\x00",  u"\x7F",
                                 u"\u00e9", u"\u20ac", u"\U0001F600", u"\xD83D"};
    std::vector<std::pair<Text, Variant>> items;
    for (const TextView special : specials) {
        // The bound is inclusive: place 0 puts the special before "a" and place 8 puts it after
        // "h", since insert accepts an index equal to the length.
        for (std::size_t at = 0; at <= 8; ++at) {
            Text text = u"abcdefgh";
            text.insert(at, special);
            // The item's running number at the end of the key keeps all keys different.
            items.emplace_back(text + decimalText(static_cast<long long>(items.size())),
                               Variant(text));
        }
    }
    return items;
}

Transcript sampleTranscript() {
    Transcript transcript;
    transcript.record(FileDialogRecord{u"Select PDS file", u"PDS Files (*.pds)|*.pds|", u"a.pds"});
    transcript.record(MessageRecord{u"Load PDS results", u"Number: 1\r\nSkipped: 0", MsgButtons::Ok,
                                    MsgIcon::Information, MsgAnswer::Ok, 0});
    transcript.record(HelpRecord{u"help.chm", 1010});
    // Nested values and an empty object make the comparison cover deeper indentation and the short
    // form of an empty container.
    transcript.record(StateRecord{Json{{"form", "frmFuncDlg"},
                                       {"grid", {{"rows", 2}, {"cells", {{"a", ""}, {}}}}},
                                       {"empty", Json::object()}}});
    return transcript;
}

TEST(ResultJson, LaysOutEveryValueAsTheWholeDocumentDumpDoes) {
    struct Row {
        const char* name;
        std::vector<std::pair<Text, Variant>> items;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN and the infinities have no JSON number, and the library dumps them as null, so the
    // streamed form must do the same. In "two highs" the second high surrogate pairs with the low
    // one and only the first is unpaired. The long control run grows as it is escaped: each group
    // of three units becomes 6 + 6 + 2 = 14 bytes, 280,000 in all.
    const std::vector<Row> rows = {
        {"empty dictionary", {}},
        {"one item", {{u"OK", Variant(u"OK")}}},
        {"every subtype",
         {{u"E", Variant()},
          {u"I2 min", Variant(int16_t{-32768})},
          {u"I2 max", Variant(int16_t{32767})},
          {u"I4 min", Variant(int32_t{-2147483647 - 1})},
          {u"I4 max", Variant(int32_t{2147483647})},
          {u"T", Variant(true)},
          {u"F", Variant(false)},
          {u"Date", Variant(OleDate{36916.3541666667})},
          {u"Early date", Variant(OleDate{-657434.0})},
          {u"Object", Variant(std::make_shared<AutomationObject>())}}},
        {"doubles",
         {{u"a", Variant(0.1)},
          {u"b", Variant(-3.0)},
          {u"c", Variant(1e300)},
          {u"d", Variant(5e-324)},
          {u"e", Variant(-0.0)},
          {u"f", Variant(1e15)},
          {u"g", Variant(1e16)},
          {u"h", Variant(1.0 / 3)},
          {u"i", Variant(1.5e-7)},
          {u"j", Variant(123456789.125)},
          {u"k", Variant(nan)},
          {u"l", Variant(inf)},
          {u"m", Variant(-inf)},
          {u"n", Variant(0.0)},
          {u"o", Variant(1e21)}}},
        {"escapes and UTF-8",
         {{everyControlCharacter(), Variant(everyControlCharacter())},
          {u"\u00e9\u20ac\U0001F600", Variant(u"caf\u00e9 \u20ac \U0001F600")},
          {u"", Variant(u"")}}},
        {"unpaired surrogates",
         {{u"high at end \xD83D", Variant(u"\xD83D")},
          {u"low alone", Variant(u"a\xDE00z")},
          {u"high then text", Variant(u"\xD83Dz")},
          {u"two highs", Variant(u"\xD83D\xD83D\xDE00")}}},
        {"specials at every place", specialsAtEveryPlace()},
        {"long text",
         {{u"Even", Variant(longTextOfPairs(u""))}, {u"Odd", Variant(longTextOfPairs(u"\u00e9"))}}},
        {"long control run", {{u"Ctl", Variant(repeated(u"\x01\x1F\"", 20'000))}}},
    };
    // An empty array is dumped as [] on one line, while a filled one is spread over indented
    // lines, so every dictionary is tried with both.
    const Json transcripts[] = {Json::array(), transcriptToJson(sampleTranscript())};
    for (const Row& row : rows) {
        Dictionary dictionary;
        for (const auto& [key, value] : row.items)
            dictionary.add(Variant(key), value);
        for (const Json& transcript : transcripts) {
            SCOPED_TRACE(std::string(row.name) + (transcript.empty() ? "" : ", with a transcript"));
            EXPECT_EQ(streamed(transcript, dictionary), wholeDocument(transcript, dictionary));
        }
    }
}

// Larger than the stream's buffer, so it is written in several pieces.
TEST(ResultJson, ALargeDictionaryIsWrittenWhole) {
    Dictionary dictionary;
    // The size comes from many short entries here, not from one long text: 3,000 turns of two adds
    // give 6,000 entries.
    for (int32_t i = 1; i <= 3'000; ++i) {
        dictionary.add(Variant(u"ParamName1_" + decimalText(i)), Variant(u"p" + decimalText(i)));
        dictionary.add(Variant(u"ParamType1_" + decimalText(i)), Variant(int32_t{1}));
    }
    const Json transcript = transcriptToJson(sampleTranscript());
    EXPECT_EQ(streamed(transcript, dictionary), wholeDocument(transcript, dictionary));
}

TEST(ResultJson, WhatCannotBeWrittenRaisesBeforeAnyOutput) {
    struct Row {
        const char* name;
        Variant key;
        Variant value;
    };
    const Row rows[] = {
        {"a date beyond 9999", Variant(u"When"), Variant(OleDate{1e9})},
        {"a date that is not a number", Variant(u"When"),
         Variant(OleDate{std::numeric_limits<double>::quiet_NaN()})},
        {"a key that is not text", Variant(int32_t{3}), Variant(u"x")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dictionary dictionary;
        // A writable entry comes before the bad one. A writer that met the bad entry only while
        // streaming would already have put this one out, so the whole dictionary has to be checked
        // before the first byte.
        dictionary.add(Variant(u"First"), Variant(u"written first"));
        dictionary.add(row.key, row.value);
        std::ostringstream out;
        EXPECT_ANY_THROW(writeResultJson(out, Json::array(), dictionary));
        EXPECT_EQ(out.str(), "");
    }
}

TEST(ResultJson, OneValueInItsCompactForm) {
    EXPECT_EQ(valueJsonText(Variant()), "null");
    // The ".0" stays, so a whole-numbered double still reads as a real number and not as an
    // integer.
    EXPECT_EQ(valueJsonText(Variant(-3.0)), "-3.0");
    EXPECT_EQ(valueJsonText(Variant(u"a\"b")), "\"a\\\"b\"");
    EXPECT_EQ(valueJsonText(Variant(OleDate{36916.5})), "\"2001-01-25T12:00:00\"");
    // formatIsoDate gives no text for a day this far past its range, and here that surfaces as a
    // range_error.
    EXPECT_THROW(valueJsonText(Variant(OleDate{1e9})), std::range_error);
}

}  // namespace
}  // namespace kelvarin::cli
