// Variant coercions applied when the host's dictionary and the controls are read.
#include <limits>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"

namespace kelvarin::conv {
namespace {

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
    typeMismatch();
}

int16_t toI2(const Variant& value, const LocaleInfo& locale) {
    switch (value.type()) {
        case VarType::Empty:
            return 0;
        case VarType::I2:
            return value.i2();
        case VarType::I4:
            return narrowI4<int16_t>(value.i4());
        case VarType::R8:
            return narrowToI2(value.r8());
        case VarType::Bool:
            return value.boolean() ? -1 : 0;
        case VarType::BStr:
            return parseI2(value.bstr(), locale);
        case VarType::Date:
            return narrowToI2(value.date().value);
        case VarType::Object:
            break;
    }
    typeMismatch();
}

int32_t toI4(const Variant& value, const LocaleInfo& locale) {
    switch (value.type()) {
        case VarType::Empty:
            return 0;
        case VarType::I2:
            return value.i2();
        case VarType::I4:
            return value.i4();
        case VarType::R8:
            return narrowToI4(value.r8());
        case VarType::Bool:
            return value.boolean() ? -1 : 0;
        case VarType::BStr:
            return parseI4(value.bstr(), locale);
        case VarType::Date:
            return narrowToI4(value.date().value);
        case VarType::Object:
            break;
    }
    typeMismatch();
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
