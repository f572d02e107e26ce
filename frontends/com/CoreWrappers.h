// Finding or making the one COM object over a core object on this thread, so that a list and
// every caller that got an element from it hold the same object.
#pragma once

#include <memory>

#include "adapters/windows/ComRef.h"
#include "frontends/com/ThreadSession.h"

namespace kelvarin::com {

// Object is a DispatchObject over std::shared_ptr<Core>.
template <class Object, class Core>
windows::ComRef<typename Object::InterfaceType> wrapperFor(std::shared_ptr<Core> core) {
    using Interface = typename Object::InterfaceType;
    ThreadSession& session = ThreadSession::enter();
    struct Leave {
        ThreadSession& s;
        ~Leave() { s.leave(); }
    } leave{session};
    if (IDispatch* existing = session.wrapperOf(core.get()))
        return windows::ComRef<Interface>::hold(static_cast<Interface*>(existing));
    return windows::ComRef<Interface>::adopt((new Object(std::move(core)))->primary());
}

}  // namespace kelvarin::com
