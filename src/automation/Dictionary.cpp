// Insertion order lives in a deque of entries; a hash index of key views maps to positions.
#include "automation/Dictionary.h"

#include <functional>
#include <limits>

#include "automation/AutomationError.h"

namespace kelvarin {

std::size_t Dictionary::KeyHash::operator()(const KeyView& key) const noexcept {
    const std::size_t kind = static_cast<std::size_t>(key.kind) * 0x9E3779B97F4A7C15ULL;
    switch (key.kind) {
        case KeyView::Kind::Text: return kind ^ std::hash<TextView>{}(key.text);
        case KeyView::Kind::Number: return kind ^ std::hash<double>{}(key.number);
        case KeyView::Kind::Object: return kind ^ std::hash<const void*>{}(key.object);
        case KeyView::Kind::Boolean: return kind ^ static_cast<std::size_t>(key.number != 0.0);
        case KeyView::Kind::Empty: return kind;
    }
    return kind;
}

Dictionary::KeyView Dictionary::viewOf(const Variant& key) {
    using Kind = KeyView::Kind;
    KeyView k;
    switch (key.type()) {
        case VarType::Empty: break;
        case VarType::BStr: k.kind = Kind::Text, k.text = key.bstr(); break;
        case VarType::I2: k.kind = Kind::Number, k.number = key.i2(); break;
        case VarType::I4: k.kind = Kind::Number, k.number = key.i4(); break;
        // -0.0 and 0.0 are one key.
        case VarType::R8: k.kind = Kind::Number, k.number = key.r8() == 0.0 ? 0.0 : key.r8(); break;
        case VarType::Date: k.kind = Kind::Number, k.number = key.date().value; break;
        case VarType::Bool: k.kind = Kind::Boolean, k.number = key.boolean() ? -1.0 : 0.0; break;
        case VarType::Object: k.kind = Kind::Object, k.object = key.object().get(); break;
    }
    return k;
}

Dictionary::Dictionary(const Dictionary& other) { *this = other; }

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this == &other) return *this;
    removeAll();
    for (const Entry& e : other.m_entries) append(e.key, e.value);
    return *this;
}

Dictionary::Entry* Dictionary::find(const Variant& key) {
    auto it = m_index.find(viewOf(key));
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

// The caller has made sure the key is absent.
void Dictionary::append(const Variant& key, Variant value) {
    if (m_entries.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw AutomationError::standard(err::kOutOfMemory);
    }
    m_entries.push_back(Entry{key, std::move(value)});
    try {
        m_index.emplace(viewOf(m_entries.back().key), m_entries.size() - 1);
    } catch (...) {
        m_entries.pop_back();
        throw;
    }
}

Variant Dictionary::item(const Variant& key) {
    if (const Entry* e = find(key)) return e->value;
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
    if (find(key) != nullptr) throw AutomationError::standard(err::kKeyExists);
    append(key, std::move(value));
}

void Dictionary::removeAll() {
    m_index.clear();
    m_entries.clear();
}

int32_t Dictionary::count() const { return static_cast<int32_t>(m_entries.size()); }

bool Dictionary::exists(const Variant& key) const { return m_index.contains(viewOf(key)); }

std::vector<Variant> Dictionary::keys() const {
    std::vector<Variant> out;
    out.reserve(m_entries.size());
    for (const auto& e : m_entries) out.push_back(e.key);
    return out;
}

std::vector<Variant> Dictionary::items() const {
    std::vector<Variant> out;
    out.reserve(m_entries.size());
    for (const auto& e : m_entries) out.push_back(e.value);
    return out;
}

}  // namespace kelvarin
