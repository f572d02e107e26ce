// Converting between the core's Variant and VARIANT, subtype by subtype.
#include "adapters/windows/VariantConversion.h"

#include <limits>

#include "adapters/windows/WideText.h"
#include "automation/AutomationError.h"

namespace kelvarin::windows {
namespace {

// Carries values between automation and the core in both directions. On the way in, fromVariant
// first resolves references through referencedVariant, then maps each subtype to a core type,
// widening the ones the core lacks. On the way out, toVariant writes the matching subtype and
// gives the receiver its own string or counted reference. Objects make the round trip wrapped in
// ComObjectValue, which remembers the kind of interface they came in as.
constexpr int32_t kInvalidUseOfNull = 94;

// Leaves the conversion to the platform and reports any failure as an overflow. Large I8, UI8 and
// DECIMAL values may be rounded, as a double holds whole numbers exactly only up to 2^53.
double asDouble(const VARIANT& value) {
    OwnedVariant converted;
    if (FAILED(VariantChangeType(&converted, const_cast<VARIANT*>(&value), 0, VT_R8)))
        throw AutomationError::standard(err::kOverflow);
    return V_R8(&converted.get());
}

// 2147483647 stays an I4, while 2147483648 becomes an R8. The callers pass 32-bit values, which a
// double holds exactly.
Variant fromUnsigned(uint64_t number) {
    if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return static_cast<int32_t>(number);
    return static_cast<double>(number);
}

}  // namespace

// What a reference stands for, as the platform reads one: at most one level of
// VT_BYREF|VT_VARIANT, whose target may hold a typed reference but no further VARIANT one, so
// that a chain or a VARIANT that refers to itself is a type mismatch, never a loop. A reference
// to nothing is one too: the platform's copy would read through it.
const VARIANT& referencedVariant(const VARIANT& value) {
    const VARIANT* target = &value;
    if (V_VT(&value) == (VT_BYREF | VT_VARIANT)) {
        target = V_VARIANTREF(&value);
        if (!target || V_VT(target) == (VT_BYREF | VT_VARIANT))
            throw AutomationError::standard(err::kTypeMismatch);
    }
    // Covers both cases at once, the value itself and the target reached through it. A typed
    // reference such as VT_BYREF|VT_I4 is returned still as a reference, for fromVariant to read
    // through.
    if ((V_VT(target) & VT_BYREF) && !V_BYREF(target))
        throw AutomationError::standard(err::kTypeMismatch);
    return *target;
}

Variant fromVariant(const VARIANT& given) {
    const VARIANT& value = referencedVariant(given);
    if (V_VT(&value) & VT_BYREF) {
        // VariantCopyInd copies what the reference points to. The copy is checked to be free of
        // VT_BYREF, so the call below goes only one level deeper.
        OwnedVariant direct;
        if (FAILED(VariantCopyInd(&direct, const_cast<VARIANT*>(&value))) ||
            (V_VT(&direct.get()) & VT_BYREF))
            throw AutomationError::standard(err::kTypeMismatch);
        return fromVariant(direct.get());
    }
    switch (V_VT(&value)) {
        case VT_EMPTY:
            return {};
        case VT_NULL:
            throw AutomationError(kInvalidUseOfNull, u"Invalid use of Null");
        case VT_I2:
            return static_cast<int16_t>(V_I2(&value));
        case VT_I4:
            return static_cast<int32_t>(V_I4(&value));
        case VT_INT:
            return static_cast<int32_t>(V_INT(&value));
        case VT_R8:
            return V_R8(&value);
        case VT_BOOL:
            // Any value other than 0 counts as true, not just VARIANT_TRUE.
            return V_BOOL(&value) != VARIANT_FALSE;
        case VT_BSTR:
            return fromBstr(V_BSTR(&value));
        case VT_DATE:
            return OleDate{V_DATE(&value)};
        case VT_I1:
            return static_cast<int16_t>(V_I1(&value));
        case VT_UI1:
            return static_cast<int16_t>(V_UI1(&value));
        case VT_UI2:
            return static_cast<int32_t>(V_UI2(&value));
        case VT_UI4:
            return fromUnsigned(V_UI4(&value));
        case VT_UINT:
            return fromUnsigned(V_UINT(&value));
        case VT_R4:
        case VT_CY:
        case VT_DECIMAL:
        case VT_I8:
        case VT_UI8:
            return asDouble(value);
        // The flag records that the pointer was an IDispatch; toVariant relies on it when it casts
        // the stored IUnknown back.
        case VT_DISPATCH:
            return std::shared_ptr<AutomationObject>(
                std::make_shared<ComObjectValue>(V_DISPATCH(&value), true));
        case VT_UNKNOWN:
            return std::shared_ptr<AutomationObject>(
                std::make_shared<ComObjectValue>(V_UNKNOWN(&value), false));
        // Arrays end up here too, because VT_ARRAY combined with an element type equals none of
        // the cases.
        default:
            throw AutomationError::standard(err::kTypeMismatch);
    }
}

void toVariant(const Variant& value, VARIANT& out) {
    // Does not release what out held before. It also means that out is a valid empty VARIANT if an
    // error is raised below.
    VariantInit(&out);
    switch (value.type()) {
        case VarType::Empty:
            return;
        case VarType::I2:
            V_VT(&out) = VT_I2, V_I2(&out) = value.i2();
            return;
        case VarType::I4:
            V_VT(&out) = VT_I4, V_I4(&out) = value.i4();
            return;
        case VarType::R8:
            V_VT(&out) = VT_R8, V_R8(&out) = value.r8();
            return;
        case VarType::Bool:
            V_VT(&out) = VT_BOOL, V_BOOL(&out) = value.boolean() ? VARIANT_TRUE : VARIANT_FALSE;
            return;
        case VarType::BStr:
            // The string is made before the type is set: if toBstr raises, out is still VT_EMPTY
            // and can be cleared without touching a string.
            V_BSTR(&out) = toBstr(value.bstr());
            V_VT(&out) = VT_BSTR;
            return;
        case VarType::Date:
            V_VT(&out) = VT_DATE, V_DATE(&out) = value.date().value;
            return;
        case VarType::Object: {
            const auto* object = dynamic_cast<const ComObjectValue*>(value.object().get());
            // An empty object reference becomes a null VT_DISPATCH. It is tested before the failed
            // cast, which would otherwise turn it into a type mismatch.
            if (!value.object()) {
                V_VT(&out) = VT_DISPATCH, V_DISPATCH(&out) = nullptr;
                return;
            }
            if (!object)
                throw AutomationError::standard(err::kTypeMismatch);
            // Takes a further counted reference and detaches it, so out owns it and clearing out
            // releases it.
            IUnknown* counted = ComRef<IUnknown>(object->reference()).detach();
            if (object->isDispatch()) {
                V_VT(&out) = VT_DISPATCH;
                V_DISPATCH(&out) = static_cast<IDispatch*>(counted);
            } else {
                V_VT(&out) = VT_UNKNOWN;
                V_UNKNOWN(&out) = counted;
            }
            return;
        }
    }
}

}  // namespace kelvarin::windows
