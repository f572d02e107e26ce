// Exact-subtype accessors of Variant.
#include "automation/Variant.h"

#include "automation/AutomationError.h"

namespace kelvarin {
namespace {

// T must be the stored alternative itself, since get_if gives null for all others and nothing is
// converted: i4() on a Variant holding int16_t 5 raises error 13. The reference points into the
// Variant, so it lasts only while that value stays there.
template <class T, class V>
const T& exact(const V& value) {
    if (const T* p = std::get_if<T>(&value))
        return *p;
    throw AutomationError::standard(err::kTypeMismatch);
}

}  // namespace

int16_t Variant::i2() const {
    return exact<int16_t>(m_value);
}
int32_t Variant::i4() const {
    return exact<int32_t>(m_value);
}
double Variant::r8() const {
    return exact<double>(m_value);
}
bool Variant::boolean() const {
    return exact<bool>(m_value);
}
const Text& Variant::bstr() const& {
    return exact<Text>(m_value);
}
Text Variant::bstr() && {
    // Checked before the move, so a wrong subtype raises the automation error rather than
    // std::bad_variant_access, and the value stays untouched.
    exact<Text>(m_value);  // raises error 13 for any other subtype
    return std::move(std::get<Text>(m_value));
}
OleDate Variant::date() const {
    return exact<OleDate>(m_value);
}
// The pointer may be null: a Variant built from an empty shared_ptr still has the Object subtype.
const std::shared_ptr<AutomationObject>& Variant::object() const {
    return exact<std::shared_ptr<AutomationObject>>(m_value);
}

const char* varTypeName(VarType type) noexcept {
    switch (type) {
        case VarType::Empty:
            return "empty";
        case VarType::I2:
            return "i2";
        case VarType::I4:
            return "i4";
        case VarType::R8:
            return "r8";
        case VarType::Bool:
            return "bool";
        case VarType::BStr:
            return "bstr";
        case VarType::Date:
            return "date";
        case VarType::Object:
            return "object";
    }
    // Reached only when type matches no enumerator.
    return "empty";
}

}  // namespace kelvarin
