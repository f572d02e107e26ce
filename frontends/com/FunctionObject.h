// clsFunction as a COM object: the _clsFunction dual interface over one core function. Its
// lists hand out the COM objects over the very parameters and properties they hold.
#pragma once

#include <memory>

#include "frontends/com/DispatchObject.h"
// windows.h renames GetProp to GetPropW; here it is the member of the function's interface.
#undef GetProp
#include "frontends/com/KelvarinPrivate_h.h"
#include "frontends/com/Kelvarin_h.h"
#include "model/clsFunction.h"

namespace kelvarin::com {

// Puts one core clsFunction behind the dual interface _clsFunction, so that COM clients reach its
// name, description, mode and its lists of parameters and properties. DispatchObject receives the
// interface with its two identifiers as template arguments, and this class supplies the
// interface's own members. Arguments come in by pointer, even plain numbers and flags, and a value
// goes back through the last pointer, because the return value is the HRESULT. List members
// exchange _clsParameter and _clsProperty interface pointers, not core objects. The object shares
// ownership of its core, so the core lives at least as long as the wrapper.
class FunctionObject final
    : public DispatchObject<_clsFunction, IID__clsFunction, IID_IKelvarinFunctionImpl> {
  public:
    using InterfaceType = _clsFunction;
    // Bound to the generated constant by reference, so the identifier keeps one definition and
    // code that is given only the class can name it.
    static inline const IID& kImplementationId = IID_IKelvarinFunctionImpl;

    // Takes a share of an existing core function; explicit keeps a shared_ptr from turning into a
    // COM object by silent conversion.
    explicit FunctionObject(std::shared_ptr<clsFunction> core);
    ~FunctionObject() override;

    HRESULT STDMETHODCALLTYPE get_funcName(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE put_funcName(BSTR* sFuncName) override;
    HRESULT STDMETHODCALLTYPE get_funcDesc(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE put_funcDesc(BSTR* sFuncDesc) override;
    // The leading :: picks the type library's enumeration; inside kelvarin the plain name could
    // mean another type.
    HRESULT STDMETHODCALLTYPE get_funcMode(::enumFuncMode* result) override;
    HRESULT STDMETHODCALLTYPE put_funcMode(::enumFuncMode* eFuncMode) override;
    HRESULT STDMETHODCALLTYPE get_repCnt(short* result) override;
    HRESULT STDMETHODCALLTYPE put_repCnt(short* iRepCnt) override;
    HRESULT STDMETHODCALLTYPE get_isOrderSig(short* result) override;
    HRESULT STDMETHODCALLTYPE put_isOrderSig(short* iIsOrderSig) override;
    HRESULT STDMETHODCALLTYPE get_isRFunc(VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE put_isRFunc(VARIANT_BOOL* bRFunc) override;
    HRESULT STDMETHODCALLTYPE get_paramCnt(short* result) override;
    HRESULT STDMETHODCALLTYPE get_propCnt(short* result) override;
    HRESULT STDMETHODCALLTYPE get_paramName(short* index, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE get_propName(short* index, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE get_nextParamIndex(short* result) override;
    HRESULT STDMETHODCALLTYPE get_nextPropIndex(short* result) override;
    HRESULT STDMETHODCALLTYPE get_funcIsNumeric(VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE put_funcIsNumeric(VARIANT_BOOL* bNumeric) override;
    HRESULT STDMETHODCALLTYPE AddParam(_clsParameter** oPaObj) override;
    HRESULT STDMETHODCALLTYPE GetRScriptPropIndex(short* result) override;
    HRESULT STDMETHODCALLTYPE AddParamBefore(_clsParameter** oPaObj, short* index) override;
    HRESULT STDMETHODCALLTYPE AddParamAfter(_clsParameter** oPaObj, short* index) override;
    HRESULT STDMETHODCALLTYPE DelParam(short* index) override;
    HRESULT STDMETHODCALLTYPE AddProp(_clsProperty** oPrObj) override;
    HRESULT STDMETHODCALLTYPE AddPropBefore(_clsProperty** oPrObj, short* index) override;
    HRESULT STDMETHODCALLTYPE AddPropAfter(_clsProperty** oPrObj, short* index) override;
    HRESULT STDMETHODCALLTYPE DelProp(short* index) override;
    HRESULT STDMETHODCALLTYPE GetParam(short* index, _clsParameter** result) override;
    HRESULT STDMETHODCALLTYPE GetProp(short* index, _clsProperty** result) override;
    HRESULT STDMETHODCALLTYPE NameConflict(BSTR* name, short* index, VARIANT_BOOL* bIsParam,
                                           VARIANT_BOOL* bDispErr, VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE IsRScriptProp(short* iIndex, VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE NamesAreValid(VARIANT_BOOL* bParsingPDS,
                                            VARIANT_BOOL* bTerminateParsing,
                                            VARIANT_BOOL* result) override;

  private:
    // Shared, not sole: whoever else holds the same clsFunction sees the changes made through this
    // object.
    std::shared_ptr<clsFunction> m_core;
};

}  // namespace kelvarin::com
