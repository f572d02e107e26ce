// Subtypes are part of the host contract: each value keeps exactly the subtype it was given.
#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/Variant.h"

namespace kelvarin {
namespace {

TEST(Variant, SubtypeOfEachConstructor) {
    struct Row {
        const char* name;
        Variant value;
        VarType type;
        const char* typeName;
    };
    // The value 7 recurs under several subtypes, so a constructor that picked the wrong overload
    // shows up in the type, not in the number.
    const Row rows[] = {
        {"default", Variant{}, VarType::Empty, "empty"},
        {"int16_t", Variant(int16_t{7}), VarType::I2, "i2"},
        {"int32_t", Variant(int32_t{7}), VarType::I4, "i4"},
        {"double", Variant(7.0), VarType::R8, "r8"},
        {"bool", Variant(true), VarType::Bool, "bool"},
        {"text", Variant(u"7"), VarType::BStr, "bstr"},
        {"date", Variant(OleDate{36916.5}), VarType::Date, "date"},
        {"object", Variant(std::make_shared<AutomationObject>()), VarType::Object, "object"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value.type(), row.type);
        EXPECT_TRUE(row.value.is(row.type));
        EXPECT_STREQ(varTypeName(row.value.type()), row.typeName);
    }
}

// An I2 holding 1 would fit an I4, yet i4() raises error 13 rather than widening it.
TEST(Variant, WrongSubtypeAccessRaisesTypeMismatch) {
    const Variant v(int16_t{1});
    EXPECT_EQ(v.i2(), 1);
    try {
        (void)v.i4();
        // FAIL returns from the test at once; without it, an i4() that returned normally would
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), u"Type mismatch");
    }
}

TEST(Variant, EqualityNeedsTheSameSubtype) {
    EXPECT_EQ(Variant(int16_t{1}), Variant(int16_t{1}));
    EXPECT_NE(Variant(int16_t{1}), Variant(int32_t{1}));
    // An empty string is a value of its own, distinct from the Empty default.
    EXPECT_NE(Variant(u""), Variant{});
    auto object = std::make_shared<AutomationObject>();
    // Objects compare by identity: the shared pointer equals itself, but two separately made
    // default objects differ.
    EXPECT_EQ(Variant(object), Variant(object));
    EXPECT_NE(Variant(object), Variant(std::make_shared<AutomationObject>()));
}

}  // namespace
}  // namespace kelvarin
