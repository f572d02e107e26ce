// clsParameter as a COM object: the _clsParameter dual interface over one core parameter.
#pragma once

#include <memory>

#include "frontends/com/DispatchObject.h"
#include "frontends/com/KelvarinPrivate_h.h"
#include "frontends/com/Kelvarin_h.h"
#include "model/clsParameter.h"

namespace kelvarin::com {

// Puts one core clsParameter behind the dual interface _clsParameter for COM clients. The
// interface members read and write the shared core and keep no copy of its values, while core()
// lets C++ code get from the COM object back to the model object. From construction to destruction
// the object is listed in its thread's session under the core's address.
class ParameterObject final
    : public DispatchObject<_clsParameter, IID__clsParameter, IID_IKelvarinParameterImpl> {
  public:
    using InterfaceType = _clsParameter;
    static inline const IID& kImplementationId = IID_IKelvarinParameterImpl;

    explicit ParameterObject(std::shared_ptr<clsParameter> core);
    ~ParameterObject() override;
    // Returns a reference, so no count changes; a caller that needs the core beyond this object's
    // life must copy the shared_ptr.
    const std::shared_ptr<clsParameter>& core() const noexcept { return m_core; }

    HRESULT STDMETHODCALLTYPE get_paramName(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE put_paramName(BSTR* sParamName) override;
    HRESULT STDMETHODCALLTYPE get_paramType(::enumParamType* result) override;
    HRESULT STDMETHODCALLTYPE put_paramType(::enumParamType* eParamType) override;
    HRESULT STDMETHODCALLTYPE get_dataType(::enumDataType* result) override;
    HRESULT STDMETHODCALLTYPE put_dataType(::enumDataType* eDataType) override;
    HRESULT STDMETHODCALLTYPE get_ioType(::enumIOType* result) override;
    HRESULT STDMETHODCALLTYPE put_ioType(::enumIOType* eIOType) override;
    HRESULT STDMETHODCALLTYPE get_inParam(VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE ParamTypeStr(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE DataTypeStr(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE IOTypeStr(BSTR* result) override;

  private:
    std::shared_ptr<clsParameter> m_core;
};

}  // namespace kelvarin::com
