// clsProperty as a COM object: the _clsProperty dual interface over one core property.
#pragma once

#include <memory>

#include "frontends/com/DispatchObject.h"
#include "frontends/com/KelvarinPrivate_h.h"
#include "frontends/com/Kelvarin_h.h"
#include "model/clsProperty.h"

namespace kelvarin::com {

// Puts one core clsProperty behind the dual interface _clsProperty for COM clients. Texts, the
// type and the flag are fetched from the core at each call, so a change made to the core elsewhere
// shows at the next read. The session's table lists the object by its core's address for as long
// as it lives.
class PropertyObject final
    : public DispatchObject<_clsProperty, IID__clsProperty, IID_IKelvarinPropertyImpl> {
  public:
    using InterfaceType = _clsProperty;
    static inline const IID& kImplementationId = IID_IKelvarinPropertyImpl;

    explicit PropertyObject(std::shared_ptr<clsProperty> core);
    ~PropertyObject() override;
    // The reference is good only while this object lives; copy the shared_ptr to keep the core
    // longer.
    const std::shared_ptr<clsProperty>& core() const noexcept { return m_core; }

    HRESULT STDMETHODCALLTYPE get_propName(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE put_propName(BSTR* sPropName) override;
    HRESULT STDMETHODCALLTYPE get_propType(::enumPropType* result) override;
    HRESULT STDMETHODCALLTYPE put_propType(::enumPropType* ePropType) override;
    HRESULT STDMETHODCALLTYPE get_defValue(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE put_defValue(BSTR* sDefValue) override;
    HRESULT STDMETHODCALLTYPE get_propDesc(BSTR* result) override;
    HRESULT STDMETHODCALLTYPE put_propDesc(BSTR* sPropDesc) override;
    HRESULT STDMETHODCALLTYPE IsRScriptProp(VARIANT_BOOL* result) override;
    HRESULT STDMETHODCALLTYPE PropTypeStr(BSTR* result) override;

  private:
    std::shared_ptr<clsProperty> m_core;
};

}  // namespace kelvarin::com
