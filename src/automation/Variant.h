// The automation VARIANT subset that crosses the host boundary, with exact subtypes.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "automation/Text.h"

namespace kelvarin {

enum class VarType { Empty, I2, I4, R8, Bool, BStr, Date, Object };

// An OLE date: days since 30 December 1899, the fraction being the time of day.
struct OleDate {
    double value = 0.0;
    friend bool operator==(OleDate, OleDate) = default;
};

// Base of anything a Variant may hold by reference (VT_DISPATCH stand-in).
class AutomationObject {
  public:
    virtual ~AutomationObject() = default;
};

class Variant {
  public:
    Variant() = default;  // Empty
    Variant(int16_t v) : m_value(v) {}
    Variant(int32_t v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(bool v) : m_value(v) {}
    Variant(Text v) : m_value(std::move(v)) {}
    Variant(const char16_t* v) : m_value(Text(v)) {}
    Variant(const char*) = delete;  // would silently become a Bool
    Variant(OleDate v) : m_value(v) {}
    Variant(std::shared_ptr<AutomationObject> v) : m_value(std::move(v)) {}

    VarType type() const noexcept { return static_cast<VarType>(m_value.index()); }
    bool isEmpty() const noexcept { return type() == VarType::Empty; }
    bool is(VarType t) const noexcept { return type() == t; }

    // Exact-subtype access; calling the wrong one raises error 13.
    int16_t i2() const;
    int32_t i4() const;
    double r8() const;
    bool boolean() const;
    const Text& bstr() const&;
    Text bstr() &&;  // moves the text out of a value about to go
    OleDate date() const;
    const std::shared_ptr<AutomationObject>& object() const;

    // Same subtype and same value (objects by identity).
    friend bool operator==(const Variant& a, const Variant& b) { return a.m_value == b.m_value; }

  private:
    std::variant<std::monostate, int16_t, int32_t, double, bool, Text, OleDate,
                 std::shared_ptr<AutomationObject>>
        m_value;
};

// Lower-case subtype name, as the host program's JSON writes it ("empty", "i2", "bstr", ...).
const char* varTypeName(VarType type) noexcept;

}  // namespace kelvarin
