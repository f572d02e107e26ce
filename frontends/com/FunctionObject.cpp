// The _clsFunction members: arguments read, the core called, results and errors handed back.
#include "frontends/com/FunctionObject.h"

#include <type_traits>
#include <utility>

#include "frontends/com/Arguments.h"
#include "frontends/com/ComErrors.h"
#include "frontends/com/CoreWrappers.h"
#include "frontends/com/ParameterObject.h"
#include "frontends/com/PropertyObject.h"

namespace kelvarin::com {
namespace {

// Presents a core clsFunction to COM callers, one thin member per property or method. Each call
// runs inside member, so whatever the core or an argument check throws becomes an HRESULT with
// error information for _clsFunction. Arguments arrive as pointers and are read through required
// and its relatives, which turn a null pointer into error 5. Parameters and properties cross as
// COM objects: coreOf unwraps those handed in, and wrapperFor wraps those handed out.
template <class Body>
HRESULT member(Body&& body) noexcept {
    return atBoundary(IID__clsFunction, std::forward<Body>(body));
}

// The core object behind an element handed in: Nothing stays null (the core refuses it with
// error 91); an object that is not one of ours is a type mismatch.
template <class Object, class Interface>
auto coreOf(Interface** element) -> std::remove_cvref_t<decltype(std::declval<Object&>().core())> {
    Interface* given = required(element);
    if (!given)
        return {};
    const auto ours = implementationOf<Object>(given);
    if (!ours)
        throw AutomationError::standard(err::kTypeMismatch);
    // Returned by value, so the caller has its own share of the core object once the reference in
    // ours is released.
    return ours->core();
}

}  // namespace

FunctionObject::FunctionObject(std::shared_ptr<clsFunction> core) : m_core(std::move(core)) {
    // Registers this object under its core's address, which is how wrapperFor finds it again
    // instead of making a second one. The pointer stored must be primary(), since wrapperFor casts
    // it back to the class's interface.
    session().addWrapper(m_core.get(), primary());
}

FunctionObject::~FunctionObject() {
    // The entry has to go before the object does, or wrapperFor would hand out a pointer to a
    // destroyed object. This body runs before the base destructor leaves the session, so the
    // session can still be used.
    session().removeWrapper(m_core.get());
}

HRESULT FunctionObject::get_funcName(BSTR* result) {
    // setText overwrites the caller's BSTR without freeing what it held, as is usual for a pure
    // output.
    return member([&] { setText(result, m_core->funcName()); });
}
HRESULT FunctionObject::put_funcName(BSTR* sFuncName) {
    return member([&] { m_core->funcName(textArgument(sFuncName)); });
}
HRESULT FunctionObject::get_funcDesc(BSTR* result) {
    return member([&] { setText(result, m_core->funcDesc()); });
}
HRESULT FunctionObject::put_funcDesc(BSTR* sFuncDesc) {
    return member([&] { m_core->funcDesc(textArgument(sFuncDesc)); });
}
HRESULT FunctionObject::get_funcMode(::enumFuncMode* result) {
    // The interface and the core each have an enumFuncMode, and the cast carries only the number
    // across. The values of the two must therefore stay the same.
    return member([&] { required(result) = static_cast<::enumFuncMode>(m_core->funcMode()); });
}
HRESULT FunctionObject::put_funcMode(::enumFuncMode* eFuncMode) {
    return member([&] { m_core->funcMode(static_cast<enumFuncMode>(required(eFuncMode))); });
}
HRESULT FunctionObject::get_repCnt(short* result) {
    // The right side of an assignment is evaluated first, so the core is asked before result is
    // tested. A null result still ends in error 5.
    return member([&] { required(result) = m_core->repCnt(); });
}
HRESULT FunctionObject::put_repCnt(short* iRepCnt) {
    return member([&] { m_core->repCnt(required(iRepCnt)); });
}
HRESULT FunctionObject::get_isOrderSig(short* result) {
    return member([&] { required(result) = m_core->isOrderSig(); });
}
HRESULT FunctionObject::put_isOrderSig(short* iIsOrderSig) {
    return member([&] { m_core->isOrderSig(required(iIsOrderSig)); });
}
HRESULT FunctionObject::get_isRFunc(VARIANT_BOOL* result) {
    // comBool gives -1 for true, not 1. Script operators work on bits: Not -1 is 0, but Not 1 is
    // -2, which still counts as true.
    return member([&] { required(result) = comBool(m_core->isRFunc()); });
}
HRESULT FunctionObject::put_isRFunc(VARIANT_BOOL* bRFunc) {
    // Any nonzero value reads as true, so 1 from a C++ caller works like -1 from a script.
    return member([&] { m_core->isRFunc(boolArgument(bRFunc)); });
}
HRESULT FunctionObject::get_paramCnt(short* result) {
    return member([&] { required(result) = m_core->paramCnt(); });
}
HRESULT FunctionObject::get_propCnt(short* result) {
    return member([&] { required(result) = m_core->propCnt(); });
}
HRESULT FunctionObject::get_paramName(short* index, BSTR* result) {
    // Only the pointer is tested here; the index itself goes to the core as given.
    return member([&] { setText(result, m_core->paramName(required(index))); });
}
HRESULT FunctionObject::get_propName(short* index, BSTR* result) {
    return member([&] { setText(result, m_core->propName(required(index))); });
}
HRESULT FunctionObject::get_nextParamIndex(short* result) {
    return member([&] { required(result) = m_core->nextParamIndex(); });
}
HRESULT FunctionObject::get_nextPropIndex(short* result) {
    return member([&] { required(result) = m_core->nextPropIndex(); });
}
HRESULT FunctionObject::get_funcIsNumeric(VARIANT_BOOL* result) {
    return member([&] { required(result) = comBool(m_core->funcIsNumeric()); });
}
HRESULT FunctionObject::put_funcIsNumeric(VARIANT_BOOL* bNumeric) {
    return member([&] { m_core->funcIsNumeric(boolArgument(bNumeric)); });
}
HRESULT FunctionObject::AddParam(_clsParameter** oPaObj) {
    return member([&] { m_core->AddParam(coreOf<ParameterObject>(oPaObj)); });
}
HRESULT FunctionObject::GetRScriptPropIndex(short* result) {
    return member([&] { required(result) = m_core->GetRScriptPropIndex(); });
}
HRESULT FunctionObject::AddParamBefore(_clsParameter** oPaObj, short* index) {
    // The two arguments are evaluated in no fixed order. If the element is foreign and index is
    // null, the caller may see either the type mismatch or error 5.
    return member(
        [&] { m_core->AddParamBefore(coreOf<ParameterObject>(oPaObj), required(index)); });
}
HRESULT FunctionObject::AddParamAfter(_clsParameter** oPaObj, short* index) {
    return member([&] { m_core->AddParamAfter(coreOf<ParameterObject>(oPaObj), required(index)); });
}
HRESULT FunctionObject::DelParam(short* index) {
    return member([&] { m_core->DelParam(required(index)); });
}
HRESULT FunctionObject::AddProp(_clsProperty** oPrObj) {
    return member([&] { m_core->AddProp(coreOf<PropertyObject>(oPrObj)); });
}
HRESULT FunctionObject::AddPropBefore(_clsProperty** oPrObj, short* index) {
    return member([&] { m_core->AddPropBefore(coreOf<PropertyObject>(oPrObj), required(index)); });
}
HRESULT FunctionObject::AddPropAfter(_clsProperty** oPrObj, short* index) {
    return member([&] { m_core->AddPropAfter(coreOf<PropertyObject>(oPrObj), required(index)); });
}
HRESULT FunctionObject::DelProp(short* index) {
    return member([&] { m_core->DelProp(required(index)); });
}
HRESULT FunctionObject::GetParam(short* index, _clsParameter** result) {
    return member([&] {
        // Binding result first makes a null pointer fail before the core is asked or a wrapper is
        // made.
        _clsParameter*& out = required(result);
        // detach passes the reference to the caller, who must release it. Asking twice for the
        // same parameter while its object is alive gives the same COM object. If the lookup
        // throws, the caller's variable is not written.
        out = wrapperFor<ParameterObject>(m_core->GetParam(required(index))).detach();
    });
}
HRESULT FunctionObject::GetProp(short* index, _clsProperty** result) {
    return member([&] {
        _clsProperty*& out = required(result);
        out = wrapperFor<PropertyObject>(m_core->GetProp(required(index))).detach();
    });
}
HRESULT FunctionObject::NameConflict(BSTR* name, short* index, VARIANT_BOOL* bIsParam,
                                     VARIANT_BOOL* bDispErr, VARIANT_BOOL* result) {
    return member([&] {
        // All four inputs must be present here, bDispErr included; a null pointer for one of them
        // is error 5, and the core is not called.
        required(result) = comBool(m_core->NameConflict(
            textArgument(name), required(index), boolArgument(bIsParam), boolArgument(bDispErr)));
    });
}
HRESULT FunctionObject::IsRScriptProp(short* iIndex, VARIANT_BOOL* result) {
    return member([&] { required(result) = comBool(m_core->IsRScriptProp(required(iIndex))); });
}
HRESULT FunctionObject::NamesAreValid(VARIANT_BOOL* bParsingPDS, VARIANT_BOOL* bTerminateParsing,
                                      VARIANT_BOOL* result) {
    return member([&] {
        VARIANT_BOOL& out = required(result);
        // This flag goes both in and out, and its pointer may be null, unlike bParsingPDS. The
        // core always gets the address of a local, which starts from the caller's value or from
        // false.
        bool terminate = bTerminateParsing && *bTerminateParsing != VARIANT_FALSE;
        out = comBool(m_core->NamesAreValid(boolArgument(bParsingPDS), &terminate));
        // Reached only when the core returns, so a throw leaves the caller's flag as it was. The
        // value is rewritten as -1 or 0 even if the core did not change it: a 1 passed in comes
        // back as -1.
        if (bTerminateParsing)
            *bTerminateParsing = comBool(terminate);
    });
}

}  // namespace kelvarin::com
