// The core's Variant and the automation VARIANT, with exact subtypes both ways.
#pragma once

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/Variant.h"

namespace kelvarin::windows {

// An object reference that came from automation (a VT_DISPATCH or VT_UNKNOWN value), held with
// a counted reference that is released with the last Variant holding it.
class ComObjectValue final : public AutomationObject {
  public:
    explicit ComObjectValue(IUnknown* object, bool isDispatch)
        : m_object(ComRef<IUnknown>::hold(object)), m_isDispatch(isDispatch) {}

    IUnknown* get() const noexcept { return m_object.get(); }
    const ComRef<IUnknown>& reference() const noexcept { return m_object; }
    bool isDispatch() const noexcept { return m_isDispatch; }

  private:
    ComRef<IUnknown> m_object;
    bool m_isDispatch;
};

// Empty, I2, I4, R8, BOOL, BSTR, DATE and object references keep their subtype; other numeric
// subtypes become the core subtype that holds them (I1/UI1 -> I2, UI2 -> I4, UI4/INT/UINT -> I4
// or R8, R4/CY/DECIMAL/I8/UI8 -> R8). By-reference values are read through, one level of
// VT_BYREF|VT_VARIANT at most (see referencedVariant). Null raises error 94; anything else
// (arrays, errors, records, deeper or null references) raises error 13.
Variant fromVariant(const VARIANT& value);

// The VARIANT a value stands for: itself, or the target of one VT_BYREF|VT_VARIANT. A null
// reference of any type, also as that target, and a reference to another VT_BYREF|VT_VARIANT
// (a chain, or one that refers to itself) raise error 13.
const VARIANT& referencedVariant(const VARIANT& value);

// Fills out (which must be cleared or fresh) with the value in its exact subtype. An object
// that did not come from automation raises error 13.
void toVariant(const Variant& value, VARIANT& out);

// A VARIANT that clears itself.
class OwnedVariant {
  public:
    OwnedVariant() { VariantInit(&m_value); }
    ~OwnedVariant() { VariantClear(&m_value); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    VARIANT* operator&() noexcept { return &m_value; }
    VARIANT& get() noexcept { return m_value; }
    const VARIANT& get() const noexcept { return m_value; }

  private:
    VARIANT m_value;
};

}  // namespace kelvarin::windows
