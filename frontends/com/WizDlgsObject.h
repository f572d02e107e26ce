// clsWizDlgs as a COM object: the host's entry object behind the _clsWizDlgs2 dual interface, which
// extends _clsWizDlgs (still answered for vtable clients of the first version).
#pragma once

#include "entry/clsWizDlgs.h"
#include "frontends/com/DispatchObject.h"
#include "frontends/com/KelvarinPrivate_h.h"
#include "frontends/com/Kelvarin_h.h"

namespace kelvarin::com {

class WizDlgsObject final : public DispatchObject<_clsWizDlgs2, IID__clsWizDlgs2,
                                                  IID_IKelvarinWizDlgsImpl, IID__clsWizDlgs> {
  public:
    using InterfaceType = _clsWizDlgs2;
    static inline const IID& kImplementationId = IID_IKelvarinWizDlgsImpl;

    HRESULT STDMETHODCALLTYPE DisplayDialog(IDispatch** oSD, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE LoadPDS(IDispatch** oSD, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE OpenTopic(short* iHelpTopic, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE SetHelpFile(BSTR* sVintrelRoot, VARIANT* result) override;
    HRESULT STDMETHODCALLTYPE ExportPDS(IDispatch** oSD, short* iFunction, BSTR* result) override;
    HRESULT STDMETHODCALLTYPE LoadPDSFile(IDispatch** oSD, BSTR* sPath, VARIANT* result) override;

  private:
    // Made after the base class has begun this thread's session, so creation finds the
    // thread's services in place.
    clsWizDlgs m_core;
};

}  // namespace kelvarin::com
