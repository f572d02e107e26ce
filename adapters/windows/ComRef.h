// One counted COM reference, the only code outside an object's own IUnknown that calls AddRef
// and Release.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::windows {

// Holds at most one reference and gives it back when it goes. Where a reference comes from is
// said at the point it is taken: adopt() takes over one the caller already owns (a new object,
// an out parameter of someone else's), hold() counts one more on an object another owner keeps.
// detach() and copyTo() are how a reference leaves through an out parameter of ours.
template <class T>
class ComRef {
  public:
    ComRef() noexcept = default;
    ComRef(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): Nothing
    ~ComRef() { reset(); }

    static ComRef adopt(T* object) noexcept {
        ComRef ref;
        ref.m_p = object;
        return ref;
    }
    static ComRef hold(T* object) noexcept {
        if (object)
            object->AddRef();
        return adopt(object);
    }

    ComRef(const ComRef& other) noexcept : m_p(other.m_p) {
        if (m_p)
            m_p->AddRef();
    }
    ComRef(ComRef&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    // An interface's reference is also one to the interfaces it derives from.
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) ComRef(ComRef<U>&& other)
    noexcept  // NOLINT(google-explicit-constructor)
        : m_p(other.detach()) {}
    ComRef& operator=(ComRef other) noexcept {
        std::swap(m_p, other.m_p);
        return *this;
    }

    void reset() noexcept {
        if (T* held = std::exchange(m_p, nullptr))
            held->Release();
    }

    T* get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }

    // Where a call that hands out a reference puts it; what was held is given back first.
    T** out() noexcept {
        reset();
        return &m_p;
    }
    void** outVoid() noexcept { return reinterpret_cast<void**>(out()); }

    // The reference, now the caller's to release.
    [[nodiscard]] T* detach() noexcept { return std::exchange(m_p, nullptr); }
    // A reference of the target's own; null stays null.
    template <class U>
    void copyTo(U** target) const noexcept {
        *target = hold(m_p).detach();
    }

    // Another interface of the same object; null when it has none.
    template <class U>
    ComRef<U> query(REFIID iid) const noexcept {
        ComRef<U> other;
        if (m_p)
            m_p->QueryInterface(iid, other.outVoid());
        return other;
    }

  private:
    T* m_p = nullptr;
};

}  // namespace kelvarin::windows
