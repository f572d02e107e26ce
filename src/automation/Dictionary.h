// Our in-process HostDictionary: insertion-ordered, O(1) lookup.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "automation/HostDictionary.h"

namespace kelvarin {

class Dictionary final : public HostDictionary {
public:
    Variant item(const Variant& key) override;
    void setItem(const Variant& key, Variant value) override;
    void add(const Variant& key, Variant value) override;
    void removeAll() override;
    int32_t count() const override;
    bool exists(const Variant& key) const override;
    std::vector<Variant> keys() const override;
    std::vector<Variant> items() const override;

private:
    // Normalised key: text, number (all numeric subtypes by value), boolean, object, or empty.
    struct Key {
        enum class Kind { Empty, Text, Number, Boolean, Object } kind = Kind::Empty;
        Text text;
        double number = 0.0;
        const void* object = nullptr;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Entry {
        Variant key;
        Variant value;
    };

    static Key normalise(const Variant& key);
    std::size_t insert(const Variant& key, Key normalised, Variant value);

    std::vector<Entry> m_entries;
    std::unordered_map<Key, std::size_t, KeyHash> m_index;
};

}  // namespace kelvarin
