// Insertion order lives in a deque of entries; a hash index of key views maps to positions.
#include "automation/Dictionary.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "automation/AutomationError.h"

namespace kelvarin {

namespace {

// Spreads every bit into the low ones, which the table's mask keeps (pointers and small
// numbers would otherwise crowd into a few slots). The mix runs in 64 bits whatever the width of
// size_t: a 32-bit size_t keeps the low half, which the last step has already mixed.
std::size_t mix(std::uint64_t h) noexcept {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

}  // namespace

std::size_t Dictionary::KeyHash::operator()(const KeyView& key) const noexcept {
    const std::uint64_t kind = static_cast<std::uint64_t>(key.kind) * 0x9E3779B97F4A7C15ULL;
    switch (key.kind) {
        case KeyView::Kind::Text:
            return mix(kind ^ std::hash<TextView>{}(key.text));
        case KeyView::Kind::Number:
            return mix(kind ^ std::hash<double>{}(key.number));
        case KeyView::Kind::Object:
            return mix(kind ^ std::hash<const void*>{}(key.object));
        case KeyView::Kind::Boolean:
            return mix(kind ^ static_cast<std::uint64_t>(key.number != 0.0));
        case KeyView::Kind::Empty:
            return mix(kind);
    }
    return mix(kind);
}

Dictionary::KeyView Dictionary::viewOf(const Variant& key) {
    using Kind = KeyView::Kind;
    KeyView k;
    switch (key.type()) {
        case VarType::Empty:
            break;
        case VarType::BStr:
            k.kind = Kind::Text, k.text = key.bstr();
            break;
        case VarType::I2:
            k.kind = Kind::Number, k.number = key.i2();
            break;
        case VarType::I4:
            k.kind = Kind::Number, k.number = key.i4();
            break;
        // -0.0 and 0.0 are one key.
        case VarType::R8:
            k.kind = Kind::Number, k.number = key.r8() == 0.0 ? 0.0 : key.r8();
            break;
        case VarType::Date:
            k.kind = Kind::Number, k.number = key.date().value;
            break;
        case VarType::Bool:
            k.kind = Kind::Boolean, k.number = key.boolean() ? -1.0 : 0.0;
            break;
        case VarType::Object:
            k.kind = Kind::Object, k.object = key.object().get();
            break;
    }
    return k;
}

Dictionary::Dictionary(const Dictionary& other) {
    *this = other;
}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this == &other)
        return *this;
    removeAll();
    for (const Entry& e : other.m_entries)
        append(e.key, e.value);
    return *this;
}

std::size_t Dictionary::slotFor(const KeyView& key, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const uint32_t held = m_slots[slot];
        if (held == 0)
            return slot;
        const Entry& e = m_entries[held - 1];
        if (e.hash == hash && viewOf(e.key) == key)
            return slot;
    }
}

const Dictionary::Entry* Dictionary::find(const Variant& key) const {
    if (m_slots.empty())
        return nullptr;
    const KeyView view = viewOf(key);
    const std::size_t hash = KeyHash{}(view);
    const uint32_t held = m_slots[slotFor(view, hash)];
    return held == 0 ? nullptr : &m_entries[held - 1];
}

Dictionary::Entry* Dictionary::find(const Variant& key) {
    return const_cast<Entry*>(std::as_const(*this).find(key));
}

// Keeps the table at most half full, so probes stay short.
void Dictionary::grow() {
    std::vector<uint32_t> slots(m_slots.empty() ? 16 : m_slots.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        std::size_t slot = m_entries[i].hash & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<uint32_t>(i + 1);
    }
    m_slots = std::move(slots);
}

// The caller has made sure the key is absent.
void Dictionary::append(const Variant& key, Variant value) {
    if (m_entries.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw AutomationError::standard(err::kOutOfMemory);
    }
    if ((m_entries.size() + 1) * 2 > m_slots.size())
        grow();
    m_entries.push_back(Entry{key, std::move(value), 0});
    Entry& added = m_entries.back();
    const KeyView view = viewOf(added.key);
    added.hash = KeyHash{}(view);
    m_slots[slotFor(view, added.hash)] = static_cast<uint32_t>(m_entries.size());
}

Variant Dictionary::item(const Variant& key) {
    if (const Entry* e = find(key))
        return e->value;
    append(key, Variant{});
    return Variant{};
}

void Dictionary::setItem(const Variant& key, Variant value) {
    if (Entry* e = find(key)) {
        e->value = std::move(value);
        return;
    }
    append(key, std::move(value));
}

void Dictionary::add(const Variant& key, Variant value) {
    if (find(key) != nullptr)
        throw AutomationError::standard(err::kKeyExists);
    append(key, std::move(value));
}

void Dictionary::removeAll() {
    m_slots.clear();
    m_entries.clear();
}

int32_t Dictionary::count() const {
    return static_cast<int32_t>(m_entries.size());
}

bool Dictionary::exists(const Variant& key) const {
    return find(key) != nullptr;
}

std::vector<Variant> Dictionary::keys() const {
    std::vector<Variant> out;
    out.reserve(m_entries.size());
    for (const auto& e : m_entries)
        out.push_back(e.key);
    return out;
}

std::vector<Variant> Dictionary::items() const {
    std::vector<Variant> out;
    out.reserve(m_entries.size());
    for (const auto& e : m_entries)
        out.push_back(e.value);
    return out;
}

}  // namespace kelvarin
