// Our in-process HostDictionary: insertion-ordered, O(1) lookup.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "automation/HostDictionary.h"

namespace kelvarin {

class Dictionary final : public HostDictionary {
  public:
    Dictionary() = default;
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary& other);
    Dictionary(Dictionary&&) = delete;
    Dictionary& operator=(Dictionary&&) = delete;

    Variant item(const Variant& key) override;
    Variant textItem(TextView key) override;
    void setItem(Variant key, Variant value) override;
    void add(Variant key, Variant value) override;
    void removeAll() override;
    int32_t count() const override;
    bool exists(const Variant& key) const override;
    std::vector<Variant> keys() const override;
    std::vector<Variant> items() const override;
    void forEach(
        const std::function<void(const Variant& key, const Variant& item)>& visit) const override;

  private:
    struct Entry {
        Variant key;
        Variant value;
    };
    // An entry's position + 1 (0: empty) and its key's hash, so that most probes that miss are
    // decided, and the table grows, without reading the entry.
    struct Slot {
        uint32_t position = 0;
        uint32_t hash = 0;
    };
    struct Probe {
        std::size_t slot;
        bool found;
    };

    // Entries live in fixed chunks that never move, so growing copies nothing and never holds
    // two copies of the entries at once.
    static constexpr std::size_t kChunkBits = 8;
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;

    Entry& entry(std::size_t position) {
        return m_chunks[position >> kChunkBits][position & (kChunkSize - 1)];
    }
    const Entry& entry(std::size_t position) const {
        return m_chunks[position >> kChunkBits][position & (kChunkSize - 1)];
    }
    // The slot that holds the key, or the empty slot where it would go.
    Probe probe(const Variant& key, uint32_t hash) const;
    Probe probe(TextView key, uint32_t hash) const;
    template <class SameKey>
    Probe probeWith(uint32_t hash, SameKey same) const;
    // The hash's upper bits choose the first slot.
    std::size_t home(uint32_t hash) const { return hash >> m_shift; }
    void append(std::size_t slot, uint32_t hash, Variant key, Variant value);
    void grow();

    std::vector<std::unique_ptr<Entry[]>> m_chunks;
    std::size_t m_count = 0;
    // Open addressing with linear probing over a power-of-two table. Nothing is ever removed
    // singly, so no tombstones are needed.
    std::vector<Slot> m_slots;
    unsigned m_shift = 32;  // 32 - log2 of the table's size
};

}  // namespace kelvarin
