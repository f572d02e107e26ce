// One thread's context: the part of its state that each layer keeps per thread.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace kelvarin {

// The apartment model gives every thread its own component; a context is that thread's state,
// with an explicit beginning (construction) and end (destruction, on the same thread). The
// thread keeps only a pointer to its current context, so nothing runs for it at thread exit.
// A context begun while another is current stands in for it until it ends.
class ThreadContext {
  public:
    ThreadContext();
    ~ThreadContext();
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;

    // The calling thread's current context; raises error 91 when none has begun.
    static ThreadContext& current();
    static ThreadContext* find() noexcept;

    // A share of the calling thread's context for an object that needs one for its lifetime:
    // the current one (which its owner keeps until after the object is gone), or a new one
    // that ends with its last share.
    static std::shared_ptr<ThreadContext> share();

    // The part a layer keeps here (its services, its tables, its dictionary, its editor):
    // made empty on first use, as a per-thread variable would be; parts end with the context,
    // the newest first.
    template <class Part>
    Part& part();

  private:
    struct PartBase {
        virtual ~PartBase() = default;
    };
    template <class Part>
    struct Held final : PartBase {
        Part value;
    };
    static std::size_t newSlot() noexcept;

    std::vector<std::unique_ptr<PartBase>> m_parts;  // by slot
    std::vector<std::size_t> m_made;                 // slots in the order their parts were made
    ThreadContext* m_outer = nullptr;
    std::weak_ptr<ThreadContext> m_shared;  // set when share() began it
};

template <class Part>
Part& ThreadContext::part() {
    static const std::size_t slot = newSlot();
    if (slot < m_parts.size() && m_parts[slot])
        return static_cast<Held<Part>&>(*m_parts[slot]).value;
    // Made before it is stored: making a part may make (and store) others.
    auto made = std::make_unique<Held<Part>>();
    Part& value = made->value;
    if (slot >= m_parts.size())
        m_parts.resize(slot + 1);
    m_parts[slot] = std::move(made);
    m_made.push_back(slot);
    return value;
}

}  // namespace kelvarin
