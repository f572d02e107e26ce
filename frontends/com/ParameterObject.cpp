// The _clsParameter members over the core parameter.
#include "frontends/com/ParameterObject.h"

#include "frontends/com/Arguments.h"
#include "frontends/com/ComErrors.h"

namespace kelvarin::com {
namespace {

// Carries each _clsParameter call to the core parameter and its answer back. Every interface
// member wraps its work in a lambda and gives it to member, which runs it through atBoundary under
// this interface's identifier and returns the HRESULT. member is noexcept, so an exception that
// got past atBoundary would end the process. The constructor and destructor keep the thread
// session's wrapper table in step with the object's life.
template <class Body>
HRESULT member(Body&& body) noexcept {
    return atBoundary(IID__clsParameter, std::forward<Body>(body));
}

}  // namespace

// The table is keyed by m_core, since core is empty after the move. One wrapper per core: a second
// would replace this entry.
ParameterObject::ParameterObject(std::shared_ptr<clsParameter> core) : m_core(std::move(core)) {
    session().addWrapper(m_core.get(), primary());
}

// The table holds a plain pointer, so the entry must go before the object does; m_core still keeps
// the address from being reused here.
ParameterObject::~ParameterObject() {
    session().removeWrapper(m_core.get());
}

HRESULT ParameterObject::get_paramName(BSTR* result) {
    return member([&] { setText(result, m_core->paramName()); });
}
HRESULT ParameterObject::put_paramName(BSTR* sParamName) {
    return member([&] { m_core->paramName(textArgument(sParamName)); });
}
HRESULT ParameterObject::get_paramType(::enumParamType* result) {
    // The two enumerations are matched by number alone: 2 in the core is 2 for the caller, so
    // their numbering must stay equal.
    return member([&] { required(result) = static_cast<::enumParamType>(m_core->paramType()); });
}
HRESULT ParameterObject::put_paramType(::enumParamType* eParamType) {
    return member([&] { m_core->paramType(static_cast<enumParamType>(required(eParamType))); });
}
HRESULT ParameterObject::get_dataType(::enumDataType* result) {
    return member([&] { required(result) = static_cast<::enumDataType>(m_core->dataType()); });
}
HRESULT ParameterObject::put_dataType(::enumDataType* eDataType) {
    return member([&] { m_core->dataType(static_cast<enumDataType>(required(eDataType))); });
}
HRESULT ParameterObject::get_ioType(::enumIOType* result) {
    return member([&] { required(result) = static_cast<::enumIOType>(m_core->ioType()); });
}
HRESULT ParameterObject::put_ioType(::enumIOType* eIOType) {
    return member([&] { m_core->ioType(static_cast<enumIOType>(required(eIOType))); });
}
HRESULT ParameterObject::get_inParam(VARIANT_BOOL* result) {
    // A VARIANT_BOOL true is -1, where a C++ true would convert to 1, hence comBool.
    return member([&] { required(result) = comBool(m_core->inParam()); });
}
HRESULT ParameterObject::ParamTypeStr(BSTR* result) {
    return member([&] { setText(result, m_core->ParamTypeStr()); });
}
HRESULT ParameterObject::DataTypeStr(BSTR* result) {
    return member([&] { setText(result, m_core->DataTypeStr()); });
}
HRESULT ParameterObject::IOTypeStr(BSTR* result) {
    return member([&] { setText(result, m_core->IOTypeStr()); });
}

}  // namespace kelvarin::com
