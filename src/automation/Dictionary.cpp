// Insertion order lives in a vector; a hash index maps normalised keys to positions.
#include "automation/Dictionary.h"

#include <functional>
#include <limits>

#include "automation/AutomationError.h"

namespace kelvarin {

std::size_t Dictionary::KeyHash::operator()(const Key& key) const noexcept {
    const std::size_t kind = static_cast<std::size_t>(key.kind) * 0x9E3779B97F4A7C15ULL;
    switch (key.kind) {
        case Key::Kind::Text: return kind ^ std::hash<Text>{}(key.text);
        case Key::Kind::Number: return kind ^ std::hash<double>{}(key.number);
        case Key::Kind::Object: return kind ^ std::hash<const void*>{}(key.object);
        case Key::Kind::Boolean: return kind ^ static_cast<std::size_t>(key.number != 0.0);
        case Key::Kind::Empty: return kind;
    }
    return kind;
}

Dictionary::Key Dictionary::normalise(const Variant& key) {
    Key k;
    switch (key.type()) {
        case VarType::Empty: break;
        case VarType::BStr:
            k.kind = Key::Kind::Text;
            k.text = key.bstr();
            break;
        case VarType::I2: k.kind = Key::Kind::Number, k.number = key.i2(); break;
        case VarType::I4: k.kind = Key::Kind::Number, k.number = key.i4(); break;
        case VarType::R8: k.kind = Key::Kind::Number, k.number = key.r8() == 0.0 ? 0.0 : key.r8(); break;
        case VarType::Date: k.kind = Key::Kind::Number, k.number = key.date().value; break;
        case VarType::Bool: k.kind = Key::Kind::Boolean, k.number = key.boolean() ? -1.0 : 0.0; break;
        case VarType::Object:
            k.kind = Key::Kind::Object;
            k.object = key.object().get();
            break;
    }
    return k;
}

std::size_t Dictionary::insert(const Variant& key, Key normalised, Variant value) {
    if (m_entries.size() >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw AutomationError::standard(err::kOutOfMemory);
    }
    m_entries.push_back(Entry{key, std::move(value)});
    m_index.emplace(std::move(normalised), m_entries.size() - 1);
    return m_entries.size() - 1;
}

Variant Dictionary::item(const Variant& key) {
    Key k = normalise(key);
    if (auto it = m_index.find(k); it != m_index.end()) return m_entries[it->second].value;
    insert(key, std::move(k), Variant{});
    return Variant{};
}

void Dictionary::setItem(const Variant& key, Variant value) {
    Key k = normalise(key);
    if (auto it = m_index.find(k); it != m_index.end()) {
        m_entries[it->second].value = std::move(value);
        return;
    }
    insert(key, std::move(k), std::move(value));
}

void Dictionary::add(const Variant& key, Variant value) {
    Key k = normalise(key);
    if (m_index.contains(k)) throw AutomationError::standard(err::kKeyExists);
    insert(key, std::move(k), std::move(value));
}

void Dictionary::removeAll() {
    m_entries.clear();
    m_index.clear();
}

int32_t Dictionary::count() const { return static_cast<int32_t>(m_entries.size()); }

bool Dictionary::exists(const Variant& key) const { return m_index.contains(normalise(key)); }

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
