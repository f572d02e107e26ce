// What one thread's use of the component owns, with an explicit beginning and end: the first
// object made on a thread begins its session, the release of its last object ends it.
#pragma once

#include <unordered_map>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/ThreadContext.h"

namespace kelvarin::com {

struct GuidHash {
    std::size_t operator()(const GUID& guid) const noexcept;
};

// Begin: the type library is loaded (a failure is raised as its HRESULT, and no session begins)
// and the thread's context begins with the platform services. End: the context ends on the
// thread's own path, which releases the stored host dictionary there, never in a thread-local
// destructor or under the loader lock.
class ThreadSession {
  public:
    // The calling thread's session, begun when it has none. Each call is one hold; every hold
    // is given back with leave() on the same thread.
    static ThreadSession& enter();
    void leave() noexcept;

    // The type information of one of the library's interfaces; null when it cannot be read.
    ITypeInfo* typeInfo(REFIID iid);

    // The COM object that already wraps a core object, so that a list and its callers see one
    // object; wrappers add themselves when made and remove themselves when destroyed.
    IDispatch* wrapperOf(const void* core) const;
    void addWrapper(const void* core, IDispatch* wrapper);
    void removeWrapper(const void* core) noexcept;

    ThreadSession(const ThreadSession&) = delete;
    ThreadSession& operator=(const ThreadSession&) = delete;

  private:
    ThreadSession();
    ~ThreadSession();

    ThreadContext m_context;
    long m_holds = 0;
    windows::ComRef<ITypeLib> m_library;
    std::unordered_map<GUID, windows::ComRef<ITypeInfo>, GuidHash> m_types;
    std::unordered_map<const void*, IDispatch*> m_wrappers;
};

}  // namespace kelvarin::com
