// Host names are read lazily and remembered, so n queries against m host names cost O(n + m).
#include "pds/TakenNames.h"

#include <algorithm>
#include <functional>

#include "component/KeyScheme.h"

namespace kelvarin::pds {

// Answers whether a name is taken, using two independent sets. HostFunctionNames walks the host's
// numbered names forward only as far as a query needs and keeps its count, position and names
// between calls. NameViews is a hash table of borrowed views whose lookup and insertion share one
// probe.
bool HostFunctionNames::contains(HostDictionary& oSD, const Text& name) {
    if (m_names.contains(name))
        return true;
    if (!m_count)
        m_count = readFuncCount(oSD);
    while (m_read < *m_count) {
        const int16_t i = static_cast<int16_t>(m_read + 1);
        Text hostName = readFuncName(oSD, i);
        // Moves on only after the read has succeeded, so a read that raised is tried again at the
        // same index.
        m_read = i;
        const bool found = hostName == name;
        m_names.insert(std::move(hostName));
        if (found)
            return true;
    }
    return false;
}

// Linear probing over a power-of-two table kept at most half full.
std::size_t NameViews::slotOf(TextView name) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = std::hash<TextView>{}(name)&mask;; slot = (slot + 1) & mask) {
        const TextView held = m_slots[slot];
        if (held.data() == nullptr || held == name)
            return slot;
    }
}

bool NameViews::contains(TextView name) const {
    // The count is tested first because slotOf needs a table that has slots.
    return m_count != 0 && m_slots[slotOf(name)].data() != nullptr;
}

void NameViews::insert(TextView name) {
    // The spare half guarantees the empty slot that ends slotOf's loop; the ninth name takes 16
    // slots to 32.
    if ((m_count + 1) * 2 > m_slots.size()) {
        std::vector<TextView> old(std::max<std::size_t>(16, 2 * m_slots.size()));
        old.swap(m_slots);
        for (const TextView held : old) {
            if (held.data() != nullptr)
                m_slots[slotOf(held)] = held;
        }
    }
    m_slots[slotOf(name)] = name;
    ++m_count;
}

void NameViews::clear() {
    if (m_count == 0)
        return;
    std::fill(m_slots.begin(), m_slots.end(), TextView{});
    m_count = 0;
}

}  // namespace kelvarin::pds
