// The COM plumbing every public class shares: reference counting, QueryInterface for its dual
// interface, IDispatch from the embedded type library, ISupportErrorInfo, and a hold on the
// module and on its thread's session for as long as it lives.
#pragma once

#include <atomic>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ByRefInvoke.h"
#include "frontends/com/ComErrors.h"
#include "frontends/com/ComModule.h"
#include "frontends/com/ThreadSession.h"

namespace kelvarin::com {

// Implementation reaches the concrete class behind an interface pointer of ours: QueryInterface
// with the class's private implementation IID answers the object itself (counted). BaseId is the
// interface that Interface extends, when it is a later version of one: old clients still ask
// for it by its IID (IDispatch when there is none).
template <class Interface, const IID& InterfaceId, const IID& ImplementationId,
          const IID& BaseId = IID_IDispatch>
class DispatchObject : public Interface, public ISupportErrorInfo {
  public:
    DispatchObject() : m_session(ThreadSession::enter()) { holdModule(); }
    virtual ~DispatchObject() {
        m_session.leave();
        releaseModule();
    }
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    Interface* primary() noexcept { return this; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == InterfaceId ||
            iid == ImplementationId || iid == BaseId)
            *out = static_cast<Interface*>(this);
        else if (iid == IID_ISupportErrorInfo)
            *out = static_cast<ISupportErrorInfo*>(this);
        else
            return E_NOINTERFACE;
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

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        if (index != 0)
            return DISP_E_BADINDEX;
        return atBoundary(InterfaceId, [&] {
            ITypeInfo* found = m_session.typeInfo(InterfaceId);
            if (!found)
                return TYPE_E_ELEMENTNOTFOUND;
            windows::ComRef<ITypeInfo>::hold(found).copyTo(info);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override {
        return atBoundary(InterfaceId, [&] {
            ITypeInfo* info = m_session.typeInfo(InterfaceId);
            if (!info)
                return TYPE_E_ELEMENTNOTFOUND;
            return DispGetIDsOfNames(info, names, count, ids);
        });
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception,
                                     UINT* argError) override {
        // The member may hand control to the host, which may release its last reference: this
        // object and its session, whose type information the call runs on, stay until it ends.
        const auto alive = windows::ComRef<Interface>::hold(this);
        return atDispatchBoundary(InterfaceId, exception, [&] {
            return invokeByReference(static_cast<Interface*>(this), m_session.typeInfo(InterfaceId),
                                     member, flags, params, result, exception, argError);
        });
    }

    // ISupportErrorInfo
    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override {
        return iid == InterfaceId || (iid == BaseId && &BaseId != &IID_IDispatch) ? S_OK : S_FALSE;
    }

  protected:
    ThreadSession& session() noexcept { return m_session; }

  private:
    std::atomic<ULONG> m_references{1};
    ThreadSession& m_session;
};

// The concrete object behind an interface pointer, when it is one of ours, else null.
template <class Concrete>
windows::ComRef<Concrete> implementationOf(IUnknown* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(Concrete::kImplementationId, &found)))
        return nullptr;
    return windows::ComRef<Concrete>::adopt(
        static_cast<Concrete*>(static_cast<typename Concrete::InterfaceType*>(found)));
}

}  // namespace kelvarin::com
