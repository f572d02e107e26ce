// Finding or making the one COM object over a core object on this thread, so that a list and
// every caller that got an element from it hold the same object.
#pragma once

#include <memory>

#include "frontends/com/ThreadSession.h"

namespace kelvarin::com {

// Object is a DispatchObject over std::shared_ptr<Core>; the result is counted for the caller.
template <class Object, class Core>
typename Object::InterfaceType* wrapperFor(std::shared_ptr<Core> core) {
    ThreadSession& session = ThreadSession::enter();
    struct Leave {
        ThreadSession& s;
        ~Leave() { s.leave(); }
    } leave{session};
    if (IDispatch* existing = session.wrapperOf(core.get())) {
        existing->AddRef();
        return static_cast<typename Object::InterfaceType*>(existing);
    }
    return (new Object(std::move(core)))->primary();
}

}  // namespace kelvarin::com
