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
    void setTextItem(TextView key, Variant value) override;
    void add(Variant key, Variant value) override;
    void addText(TextView key, Variant value) override;
    void removeAll() override;
    void reserve(int32_t count) override;
    int32_t count() const override;
    bool exists(const Variant& key) const override;
    std::vector<Variant> keys() const override;
    std::vector<Variant> items() const override;
    void forEach(
        const std::function<void(const Variant& key, const Variant& item)>& visit) const override;

    // An item's key as it is held: a text key as a view of its code units, any other as the
    // Variant. Valid until the next write.
    class Key {
      public:
        bool isText() const { return m_text != nullptr; }
        TextView text() const { return {m_text, m_size}; }
        const Variant& other() const { return *m_other; }
        Variant variant() const { return isText() ? Variant(Text(text())) : other(); }

      private:
        friend class Dictionary;
        Key(const char16_t* text, uint32_t size, const Variant* other)
            : m_text(text), m_size(size), m_other(other) {}
        const char16_t* m_text;
        uint32_t m_size;
        const Variant* m_other;
    };
    // Each item in insertion order as visit(Key, const Variant& item), without building a key:
    // for readers of the whole dictionary that know it is this one.
    template <class Visit>
    void visit(Visit&& visit) const {
        for (std::size_t i = 0; i < m_count; ++i) {
            const Entry& held = entry(i);
            visit(keyOf(held), held.value);
        }
    }

  private:
    // A text key's code units live in the key arena (text is never null for one, even when it
    // is empty); any other key is m_otherKeys[size], with text null.
    struct Entry {
        const char16_t* text = nullptr;
        uint32_t size = 0;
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
    // Key texts are copied one after another into blocks of this many code units; a longer key
    // gets a block of its own.
    static constexpr std::size_t kKeyBlockUnits = 16 * 1024;

    Entry& entry(std::size_t position) {
        return m_chunks[position >> kChunkBits][position & (kChunkSize - 1)];
    }
    const Entry& entry(std::size_t position) const {
        return m_chunks[position >> kChunkBits][position & (kChunkSize - 1)];
    }
    Key keyOf(const Entry& held) const {
        return held.text != nullptr ? Key(held.text, held.size, nullptr)
                                    : Key(nullptr, 0, &m_otherKeys[held.size]);
    }
    // The slot that holds the key, or the empty slot where it would go.
    Probe probe(const Variant& key, uint32_t hash) const;
    Probe probe(TextView key, uint32_t hash) const;
    template <class SameKey>
    Probe probeWith(uint32_t hash, SameKey same) const;
    // The hash's upper bits choose the first slot.
    std::size_t home(uint32_t hash) const { return hash >> m_shift; }
    // A new entry in `slot`, the empty slot that probe() found for the key.
    Entry& append(std::size_t& slot, uint32_t hash, TextView textKey, const Variant* otherKey);
    void appendText(std::size_t slot, uint32_t hash, TextView key, Variant&& value);
    void appendKey(std::size_t slot, uint32_t hash, Variant&& key, Variant&& value);
    const char16_t* storeKeyText(TextView key);
    void grow();
    // A table of `size` slots (a power of two) holding the entries' slots again.
    void rehash(std::size_t size);

    std::vector<std::unique_ptr<Entry[]>> m_chunks;
    std::size_t m_count = 0;
    // Open addressing with linear probing over a power-of-two table. Nothing is ever removed
    // singly, so no tombstones are needed.
    std::vector<Slot> m_slots;
    unsigned m_shift = 32;  // 32 - log2 of the table's size
    // The key arena: blocks of kKeyBlockUnits, kept across removeAll, filled in order.
    std::vector<std::unique_ptr<char16_t[]>> m_keyBlocks;
    std::size_t m_keyBlock = 0;      // the block being filled
    std::size_t m_keyBlockUsed = 0;  // its code units taken
    std::vector<std::unique_ptr<char16_t[]>> m_longKeys;
    std::vector<Variant> m_otherKeys;
};

// Each item of any host dictionary in insertion order as visit(TextView key, const Variant&
// item): in place when it is a Dictionary, through forEach() otherwise. A key that is not text
// raises error 13.
template <class Visit>
void forEachTextKeyed(const HostDictionary& dictionary, Visit&& visit) {
    if (const auto* own = dynamic_cast<const Dictionary*>(&dictionary)) {
        own->visit([&](const Dictionary::Key& key, const Variant& item) {
            visit(key.isText() ? key.text() : TextView(key.other().bstr()), item);
        });
        return;
    }
    dictionary.forEach(
        [&](const Variant& key, const Variant& item) { visit(TextView(key.bstr()), item); });
}

}  // namespace kelvarin
