// The class objects: one factory per creatable class, each making its object through the
// boundary every entry point shares.
#include "frontends/com/ClassFactory.h"

#include <atomic>
#include <memory>

#include "adapters/windows/ComRef.h"
#include "component/NewFunction.h"
#include "frontends/com/ComErrors.h"
#include "frontends/com/ComModule.h"
#include "frontends/com/CoreWrappers.h"
#include "frontends/com/FunctionObject.h"
#include "frontends/com/Kelvarin_h.h"
#include "frontends/com/ParameterObject.h"
#include "frontends/com/PropertyObject.h"
#include "frontends/com/WizDlgsObject.h"

namespace kelvarin::com {
namespace {

using windows::ComRef;
using Create = ComRef<IDispatch> (*)();

// Pairs each creatable class id with a function that makes its object, and wraps that function in
// a class factory for COM to call. classObjectFor picks the function when the client asks for the
// class object; nothing is built until CreateInstance runs it inside atBoundary. Each creation
// function returns an owned reference, which CreateInstance trades for the interface the client
// named.
ComRef<IDispatch> createWizDlgs() {
    return ComRef<_clsWizDlgs>::adopt((new WizDlgsObject())->primary());
}
ComRef<IDispatch> createFunction() {
    // A new function loads the stored dictionary's current function, as every function does.
    ThreadSession& session = ThreadSession::enter();
    // Leaves the session on the way out, also when NewFunction throws. The guard outlives both
    // calls in the return statement, so the function is loaded and wrapped within one stay in the
    // session.
    struct Leave {
        ThreadSession& s;
        ~Leave() { s.leave(); }
    } leave{session};
    return wrapperFor<FunctionObject>(NewFunction());
}
ComRef<IDispatch> createParameter() {
    return wrapperFor<ParameterObject>(std::make_shared<clsParameter>());
}
ComRef<IDispatch> createProperty() {
    return wrapperFor<PropertyObject>(std::make_shared<clsProperty>());
}

class ClassFactory final : public IClassFactory {
  public:
    // The factory counts as a user of the module, so a client holding only a factory still keeps
    // DllCanUnloadNow at S_FALSE.
    explicit ClassFactory(Create create) : m_create(create) { holdModule(); }
    ~ClassFactory() { releaseModule(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory)
            return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // The temporary from m_create drops its own reference when the statement ends. On success
        // the caller's reference remains; for an unsupported iid the new object is destroyed here.
        return atBoundary(IID_IClassFactory, [&] { return m_create()->QueryInterface(iid, out); });
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            holdModule();
        else
            releaseModule();
        return S_OK;
    }

  private:
    std::atomic<ULONG> m_references{1};
    Create m_create;
};

}  // namespace

HRESULT classObjectFor(REFCLSID clsid, REFIID iid, void** out) noexcept {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    Create create = nullptr;
    if (clsid == CLSID_clsWizDlgs)
        create = createWizDlgs;
    else if (clsid == CLSID_clsFunction)
        create = createFunction;
    else if (clsid == CLSID_clsParameter)
        create = createParameter;
    else if (clsid == CLSID_clsProperty)
        create = createProperty;
    else
        return CLASS_E_CLASSNOTAVAILABLE;
    // The nothrow form matters because this function is noexcept: a std::bad_alloc leaving it
    // would end the process. adopt takes over the initial count of 1, and QueryInterface adds the
    // caller's.
    const auto factory = ComRef<ClassFactory>::adopt(new (std::nothrow) ClassFactory(create));
    if (!factory)
        return E_OUTOFMEMORY;
    return factory->QueryInterface(iid, out);
}

}  // namespace kelvarin::com
