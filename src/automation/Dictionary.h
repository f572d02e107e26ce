// Our in-process HostDictionary: insertion-ordered, O(1) lookup.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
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
    };

    static KeyView viewOf(const Variant& key);
    Entry* find(const Variant& key);
    void append(const Variant& key, Variant value);

    std::deque<Entry> m_entries;
    std::unordered_map<KeyView, std::size_t, KeyHash> m_index;
};

}  // namespace kelvarin
