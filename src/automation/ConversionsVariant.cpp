// Variant coercions applied when the host's dictionary and the controls are read.
#include <limits>
#include <utility>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"

namespace kelvarin::conv {
namespace {

// Turns a Variant into text, a 16-bit or 32-bit integer, or a double by switching on the type it
// holds. toI2 and toI4 share toInteger, whose Target parameter supplies the narrowing of doubles
// and texts, while narrowI4 range-checks a held 32-bit integer. Empty becomes an empty text or
// zero, and an Object ends in a type mismatch error. The locale matters when a text is parsed or a
// double or date is formatted, not for integers or booleans.
template <class Int>
Int narrowI4(int32_t value) {
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
        throw AutomationError::standard(err::kOverflow);
    }
    return static_cast<Int>(value);
}

[[noreturn]] void typeMismatch() {
    throw AutomationError::standard(err::kTypeMismatch);
}

}  // namespace

Text toText(Variant&& value, const LocaleInfo& locale) {
    // The text is taken from the expiring value, so a caller must not count on it afterwards;
    // other types go through the const overload, which only reads.
    if (value.is(VarType::BStr))
        return std::move(value).bstr();
    return toText(std::as_const(value), locale);
}

Text toText(const Variant& value, const LocaleInfo& locale) {
    switch (value.type()) {
        case VarType::Empty:
            return {};
        case VarType::I2:
            return decimalText(value.i2());
        case VarType::I4:
            return decimalText(value.i4());
        case VarType::R8:
            return formatDouble(value.r8(), locale);
        case VarType::Bool:
            return value.boolean() ? u"True" : u"False";
        case VarType::BStr:
            return value.bstr();
        case VarType::Date:
            return formatDate(value.date(), locale);
        case VarType::Object:
            break;
    }
    // The Object case breaks out to here; typeMismatch does not return, so no result is needed
    // after it.
    typeMismatch();
}

namespace {

// The integer targets differ only in how a double and a text are narrowed to them.
struct I2Target {
    using Int = int16_t;
    static Int fromDouble(double v) { return narrowToI2(v); }
    static Int fromText(TextView t, const LocaleInfo& l) { return parseI2(t, l); }
};
struct I4Target {
    using Int = int32_t;
    static Int fromDouble(double v) { return narrowToI4(v); }
    static Int fromText(TextView t, const LocaleInfo& l) { return parseI4(t, l); }
};

template <class Target>
typename Target::Int toInteger(const Variant& value, const LocaleInfo& locale) {
    using Int = typename Target::Int;
    switch (value.type()) {
        case VarType::Empty:
            return 0;
        case VarType::I2:
            return value.i2();
        case VarType::I4:
            // With a 16-bit Int, 40000 raises overflow instead of wrapping to -25536; with a
            // 32-bit Int the check cannot fail.
            return narrowI4<Int>(value.i4());
        case VarType::R8:
            return Target::fromDouble(value.r8());
        case VarType::Bool:
            // True is -1, all bits set, as Automation defines it, so a bitwise Not gives 0.
            return value.boolean() ? Int{-1} : Int{0};
        case VarType::BStr:
            return Target::fromText(value.bstr(), locale);
        case VarType::Date:
            // A date counts as its serial number and narrows by the same rule as a plain double.
            return Target::fromDouble(value.date().value);
        case VarType::Object:
            break;
    }
    typeMismatch();
}

}  // namespace

int16_t toI2(const Variant& value, const LocaleInfo& locale) {
    return toInteger<I2Target>(value, locale);
}

int32_t toI4(const Variant& value, const LocaleInfo& locale) {
    return toInteger<I4Target>(value, locale);
}

double toR8(const Variant& value, const LocaleInfo& locale) {
    switch (value.type()) {
        case VarType::Empty:
            return 0.0;
        case VarType::I2:
            return value.i2();
        case VarType::I4:
            return value.i4();
        case VarType::R8:
            return value.r8();
        case VarType::Bool:
            return value.boolean() ? -1.0 : 0.0;
        case VarType::BStr:
            return parseDouble(value.bstr(), locale);
        case VarType::Date:
            return value.date().value;
        case VarType::Object:
            break;
    }
    typeMismatch();
}

}  // namespace kelvarin::conv
