// The _clsProperty members over the core property.
#include "frontends/com/PropertyObject.h"

#include "frontends/com/Arguments.h"
#include "frontends/com/ComErrors.h"

namespace kelvarin::com {
namespace {

// Carries each _clsProperty call to the core property and its answer back. The interface members
// pass their work as lambdas to member, which names this interface to atBoundary and returns the
// HRESULT, so the bodies themselves return nothing. The object enters itself in the thread
// session's wrapper table when built and leaves it when destroyed.
template <class Body>
HRESULT member(Body&& body) noexcept {
    return atBoundary(IID__clsProperty, std::forward<Body>(body));
}

}  // namespace

// Registered under the address of the core, which is how wrapperOf finds this object again instead
// of a second one being made.
PropertyObject::PropertyObject(std::shared_ptr<clsProperty> core) : m_core(std::move(core)) {
    session().addWrapper(m_core.get(), primary());
}

// Without this the table would keep a dangling pointer, because it holds no reference of its own.
PropertyObject::~PropertyObject() {
    session().removeWrapper(m_core.get());
}

HRESULT PropertyObject::get_propName(BSTR* result) {
    return member([&] { setText(result, m_core->propName()); });
}
HRESULT PropertyObject::put_propName(BSTR* sPropName) {
    return member([&] { m_core->propName(textArgument(sPropName)); });
}
HRESULT PropertyObject::get_propType(::enumPropType* result) {
    return member([&] { required(result) = static_cast<::enumPropType>(m_core->propType()); });
}
HRESULT PropertyObject::put_propType(::enumPropType* ePropType) {
    // Here the caller's number becomes the core's enumeration unchanged, the reverse of
    // get_propType; renumbering one side alone would change the meaning of both.
    return member([&] { m_core->propType(static_cast<enumPropType>(required(ePropType))); });
}
HRESULT PropertyObject::get_defValue(BSTR* result) {
    return member([&] { setText(result, m_core->defValue()); });
}
HRESULT PropertyObject::put_defValue(BSTR* sDefValue) {
    return member([&] { m_core->defValue(textArgument(sDefValue)); });
}
HRESULT PropertyObject::get_propDesc(BSTR* result) {
    return member([&] { setText(result, m_core->propDesc()); });
}
HRESULT PropertyObject::put_propDesc(BSTR* sPropDesc) {
    return member([&] { m_core->propDesc(textArgument(sPropDesc)); });
}
HRESULT PropertyObject::IsRScriptProp(VARIANT_BOOL* result) {
    return member([&] { required(result) = comBool(m_core->IsRScriptProp()); });
}
HRESULT PropertyObject::PropTypeStr(BSTR* result) {
    return member([&] { setText(result, m_core->PropTypeStr()); });
}

}  // namespace kelvarin::com
