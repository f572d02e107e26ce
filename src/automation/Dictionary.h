// Our in-process HostDictionary: insertion-ordered, O(1) lookup.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "automation/HostDictionary.h"

namespace kelvarin {

class Dictionary final : public HostDictionary {
  public:
    Dictionary() = default;
    // The index points into the entries, so a copy rebuilds it.
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary& other);
    Dictionary(Dictionary&&) = delete;
    Dictionary& operator=(Dictionary&&) = delete;

    Variant item(const Variant& key) override;
    void setItem(const Variant& key, Variant value) override;
    void add(const Variant& key, Variant value) override;
    void removeAll() override;
    int32_t count() const override;
    bool exists(const Variant& key) const override;
    std::vector<Variant> keys() const override;
    std::vector<Variant> items() const override;
    void forEach(
        const std::function<void(const Variant& key, const Variant& item)>& visit) const override;

  private:
    // A key as the dictionary compares it: text exactly, every numeric subtype by value, booleans,
    // objects by identity. Text is viewed, never copied: the index views the text held by the
    // entry's own key, which a deque never moves.
    struct KeyView {
        enum class Kind { Empty, Text, Number, Boolean, Object } kind = Kind::Empty;
        TextView text;
        double number = 0.0;
        const void* object = nullptr;
        friend bool operator==(const KeyView&, const KeyView&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const KeyView& key) const noexcept;
    };
    struct Entry {
        Variant key;
        Variant value;
        std::size_t hash;
    };

    static KeyView viewOf(const Variant& key);
    // The slot that holds the key, or the empty slot where it would go.
    std::size_t slotFor(const KeyView& key, std::size_t hash) const;
    Entry* find(const Variant& key);
    const Entry* find(const Variant& key) const;
    void append(const Variant& key, Variant value);
    void grow();

    std::deque<Entry> m_entries;
    // Open addressing with linear probing over a power-of-two table; a slot holds an entry's
    // position + 1, 0 when empty. Nothing is ever removed singly, so no tombstones are needed.
    std::vector<uint32_t> m_slots;
};

}  // namespace kelvarin
