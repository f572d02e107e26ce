// The host dictionary's quirks that the key scheme depends on.
#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/Dictionary.h"

namespace kelvarin {
namespace {

// Looking up a key is not a pure read: item() inserts a missing key with an Empty value, so the
// count goes from 0 to 1. Code that only wants to know whether a key is there has to ask exists(),
// which leaves the dictionary as it was.
TEST(Dictionary, ReadingAMissingKeyAddsItWithEmpty) {
    Dictionary d;
    EXPECT_TRUE(d.item(u"FuncName").isEmpty());
    EXPECT_EQ(d.count(), 1);
    EXPECT_TRUE(d.exists(u"FuncName"));
    EXPECT_TRUE(d.items()[0].isEmpty());
}

// add() is strict where setItem() overwrites. The refused call must leave the first value in
// place, which is why the item is read again after the error.
TEST(Dictionary, AddOfAnExistingKeyRaises457AndKeepsTheValue) {
    Dictionary d;
    d.add(u"OK", u"OK");
    try {
        d.add(u"OK", u"other");
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 457);
        EXPECT_EQ(e.description(),
                  u"This key is already associated with an element of this collection");
    }
    EXPECT_EQ(d.item(u"OK"), Variant(u"OK"));
}

// The second write to "a" changes its value and even its integer type, yet "a" keeps the first
// position. Only a new key goes to the end.
TEST(Dictionary, AssignmentReplacesInPlaceAndAddsAtTheEnd) {
    Dictionary d;
    d.setItem(u"a", int16_t{1});
    d.setItem(u"b", int16_t{2});
    d.setItem(u"a", int32_t{3});
    ASSERT_EQ(d.count(), 2);
    EXPECT_EQ(d.keys(), (std::vector<Variant>{u"a", u"b"}));
    EXPECT_EQ(d.items(), (std::vector<Variant>{int32_t{3}, int16_t{2}}));
}

// Numbers are the same key when their values are equal, whatever their type, while text is
// compared character by character and never equals a number. 0.0 and -0.0 differ in their bits but
// must still find each other.
TEST(Dictionary, KeyIdentity) {
    struct Row {
        const char* name;
        Variant first;
        Variant second;
        bool same;
    };
    const Row rows[] = {
        {"text 1 vs integer 1", u"1", int32_t{1}, false},
        {"I2 1 vs I4 1", int16_t{1}, int32_t{1}, true},
        {"I4 1 vs R8 1.0", int32_t{1}, 1.0, true},
        {"text keys are case-sensitive", u"FuncName", u"funcname", false},
        {"no padding", u"ParamName1", u"ParamName01", false},
        {"0.0 vs -0.0", 0.0, -0.0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new dictionary for each row, so that a key from an earlier row can't answer.
        Dictionary d;
        d.setItem(row.first, u"x");
        EXPECT_EQ(d.exists(row.second), row.same);
    }
}

TEST(Dictionary, RemoveAllEmptiesKeysAndOrder) {
    Dictionary d;
    d.add(u"x", int16_t{1});
    d.add(u"y", int16_t{2});
    d.removeAll();
    EXPECT_EQ(d.count(), 0);
    EXPECT_FALSE(d.exists(u"x"));
    // The keys return in the opposite order; if the old order had outlived removeAll(), "x" would
    // still come first.
    d.add(u"y", int16_t{3});
    d.add(u"x", int16_t{4});
    EXPECT_EQ(d.keys(), (std::vector<Variant>{u"y", u"x"}));
}

TEST(Dictionary, KeepsInsertionOrderOverManyKeys) {
    Dictionary d;
    for (int i = 0; i < 5000; ++i)
        d.add(u"k" + decimalText(i), int32_t{i});
    const auto keys = d.keys();
    ASSERT_EQ(keys.size(), 5000U);
    EXPECT_EQ(keys[4321], Variant(u"k4321"));
    EXPECT_EQ(d.item(u"k17"), Variant(int32_t{17}));
    // Counted after the read above: had k17 been missed, item() would have added it and the count
    // would be 5001.
    EXPECT_EQ(d.count(), 5000);
}

// The editor clears and writes the same keys again: nothing of the old items may answer.
TEST(Dictionary, RemoveAllThenTheSameManyKeysAgain) {
    Dictionary d;
    for (int i = 0; i < 3000; ++i)
        d.add(u"ParamName" + decimalText(i), int32_t{i});
    d.removeAll();
    // The check must not insert the key either, or the add() of ParamName7 below would raise 457.
    EXPECT_FALSE(d.exists(u"ParamName7"));
    // Order and sign are both reversed against the first fill, so any leftover shows: the first
    // key must now be ParamName2999, and ParamName7 must give -7 and not 7.
    for (int i = 2999; i >= 0; --i)
        d.add(u"ParamName" + decimalText(i), int32_t{-i});
    EXPECT_EQ(d.count(), 3000);
    EXPECT_EQ(d.keys()[0], Variant(u"ParamName2999"));
    EXPECT_EQ(d.item(u"ParamName7"), Variant(int32_t{-7}));
    EXPECT_EQ(d.count(), 3000);
}

TEST(Dictionary, ATextReadFindsWhatAVariantReadFinds) {
    struct Row {
        const char* name;
        // A view doesn't own its characters, so the long key it points to is declared before the
        // table and outlives it.
        TextView key;
        bool found;
        Variant value;
    };
    const Text longKey = u"a key long enough to live outside the string's own buffer";
    const Row rows[] = {
        {"short text", u"OK", true, Variant(u"OK")},
        {"long text", longKey, true, Variant(int16_t{2})},
        {"text never equals a number", u"1", false, Variant()},
        {"case-sensitive", u"ok", false, Variant()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dictionary d;
        d.add(u"OK", u"OK");
        d.add(longKey, int16_t{2});
        // The integer 1 is stored so that the text "1" has a number to be confused with; it must
        // miss and become a fourth entry.
        d.add(int32_t{1}, u"one");
        EXPECT_EQ(d.textItem(row.key), row.value);
        EXPECT_EQ(d.count(), row.found ? 3 : 4);  // a missing key is added with Empty
        // Holds for hits and misses alike, since a miss has just added the key. The lookup through
        // a Variant must find what the text read stored.
        EXPECT_TRUE(d.exists(Variant(Text(row.key))));
    }
}

TEST(Dictionary, ACopyIsIndependentAndKeepsItsOrder) {
    Dictionary d;
    d.add(u"short", int16_t{1});
    d.add(u"a key long enough to live outside the string's own buffer", int16_t{2});
    Dictionary copy(d);
    // Clearing the original before the copy is read would expose keys or values that the two still
    // shared.
    d.removeAll();
    EXPECT_EQ(copy.count(), 2);
    EXPECT_EQ(copy.item(u"a key long enough to live outside the string's own buffer"),
              Variant(int16_t{2}));
    EXPECT_EQ(copy.keys()[0], Variant(u"short"));
    EXPECT_EQ(d.count(), 0);
}

// Text keys are held apart from the other kinds and copied into blocks shared by many keys: an
// empty text, a key longer than a block, and keys written again after RemoveAll must each stay
// their own key, whichever call wrote or reads them.
TEST(Dictionary, KeysOfEveryKindAndLengthKeepTheirIdentity) {
    const Text longKey(40'000, u'k');
    const Text almostLong = Text(4'095, u'a') + u"b";
    struct Row {
        const char* name;
        Variant key;
    };
    // A row's index is its value, and its key stands at 3000 plus that index. Empty text, Empty,
    // integer 0 and False are all blank or zero in their own way, yet each has to be a separate
    // key.
    const Row rows[] = {
        {"empty text", Text()},
        {"empty variant", Variant()},
        {"integer", int32_t{0}},
        {"boolean", false},
        {"short text", u"FuncName1"},
        {"text longer than a block", longKey},
        {"text of a quarter block", almostLong},
    };
    Dictionary d;
    // The second round runs on the cleared dictionary. The round number is part of the filler
    // keys, so entries left from the first round can be recognized.
    for (int round = 0; round < 2; ++round) {
        d.removeAll();
        // Enough keys between them to fill several blocks.
        for (int i = 0; i < 3'000; ++i)
            d.addText(u"ParamName" + decimalText(round) + u"_" + decimalText(i), int32_t{i});
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            // Text goes in through addText() and the rest through add(), while the checks below
            // read text back by both routes.
            if (rows[i].key.is(VarType::BStr))
                d.addText(rows[i].key.bstr(), static_cast<int32_t>(i));
            else
                d.add(rows[i].key, static_cast<int32_t>(i));
        }
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(d.item(rows[i].key), Variant(static_cast<int32_t>(i)));
            EXPECT_EQ(d.keys()[3'000 + i], rows[i].key);
            if (rows[i].key.is(VarType::BStr)) {
                EXPECT_EQ(d.textItem(rows[i].key.bstr()), Variant(static_cast<int32_t>(i)));
                // The key was written by addText(), and add() must still see it as a duplicate.
                EXPECT_THROW(d.add(rows[i].key, int16_t{0}), AutomationError);
            } else {
                EXPECT_THROW(d.add(rows[i].key, int16_t{0}), AutomationError);
            }
        }
        EXPECT_EQ(d.item(u"ParamName" + decimalText(round) + u"_2999"), Variant(int32_t{2999}));
        // The other round's key must be absent both times: in round 0 it isn't written yet, in
        // round 1 it has been cleared.
        EXPECT_FALSE(d.exists(u"ParamName" + decimalText(1 - round) + u"_1"));
        // 3000 fillers and 7 rows make 3007; neither the reads nor the refused adds may have
        // changed that.
        EXPECT_EQ(d.count(), static_cast<int32_t>(3'000 + std::size(rows)));
    }
    d.setTextItem(u"FuncName1", u"replaced");
    EXPECT_EQ(d.item(u"FuncName1"), Variant(u"replaced"));
    EXPECT_EQ(d.count(), static_cast<int32_t>(3'000 + std::size(rows)));
}

// Readers that take the keys as views see what keys() and forEach() see.
TEST(Dictionary, EveryReaderSeesTheSameItemsInOrder) {
    Dictionary d;
    d.add(u"b", int16_t{1});
    // The integer key between two text keys checks that the order spans both kinds, and it is what
    // makes the text-only reader below throw.
    d.add(int32_t{7}, u"seven");
    d.addText(u"a", Text(u"x"));
    std::vector<Variant> viewed;
    // visit() passes its own key type, which variant() turns back into a Variant for the
    // comparison with keys().
    d.visit([&](const Dictionary::Key& key, const Variant&) { viewed.push_back(key.variant()); });
    std::vector<Variant> visited;
    d.forEach([&](const Variant& key, const Variant&) { visited.push_back(key); });
    EXPECT_EQ(viewed, d.keys());
    EXPECT_EQ(visited, d.keys());
    EXPECT_EQ(d.keys(), (std::vector<Variant>{u"b", int32_t{7}, u"a"}));
    EXPECT_THROW(forEachTextKeyed(d, [](TextView, const Variant&) {}), AutomationError);
}

}  // namespace
}  // namespace kelvarin
