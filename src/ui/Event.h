// A one-handler event slot, raised synchronously inside the code that changed the control.
#pragma once

#include <functional>
#include <utility>

namespace kelvarin::ui {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // Replaces the handler; an empty handler disconnects.
    void connect(Handler handler) { m_handler = std::move(handler); }

    // Runs the handler, if any. A copy runs, so a handler may reconnect the event while it runs.
    void raise(Args... args) const {
        if (!m_handler)
            return;
        Handler running = m_handler;
        running(std::forward<Args>(args)...);
    }

  private:
    Handler m_handler;
};

}  // namespace kelvarin::ui
