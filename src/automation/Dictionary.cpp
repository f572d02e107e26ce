// Insertion order lives in chunks of entries; a hash index of positions finds a key.
#include "automation/Dictionary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "automation/AutomationError.h"

namespace kelvarin {

namespace {

// Spreads every bit into the low ones, which the table's mask keeps (pointers and small
// numbers would otherwise crowd into a few slots).
uint64_t mix(uint64_t h) noexcept {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h;
}

// Keys are short texts that differ in their last digits; four code units per step, each step
// multiplied through, then the whole mixed once.
uint64_t textHash(TextView text) noexcept {
    constexpr uint64_t kStep = 0x9E3779B97F4A7C15ULL;
    uint64_t h = text.size() * kStep;
    const char16_t* p = text.data();
    std::size_t left = text.size();
    for (; left >= 4; left -= 4, p += 4) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        h = (h ^ word) * kStep;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (std::size_t i = 0; i < left; ++i)
        tail |= static_cast<uint64_t>(p[i]) << (16 * i);
    return mix(h ^ tail);
}

// Keys compare as the host's dictionary compares them: text exactly, every numeric subtype by
// value, booleans, objects by identity; a text key never equals another kind.
enum class KeyKind { Empty, Text, Number, Boolean, Object };

KeyKind kindOf(const Variant& key) noexcept {
    switch (key.type()) {
        case VarType::Empty:
            return KeyKind::Empty;
        case VarType::BStr:
            return KeyKind::Text;
        case VarType::I2:
        case VarType::I4:
        case VarType::R8:
        case VarType::Date:
            return KeyKind::Number;
        case VarType::Bool:
            return KeyKind::Boolean;
        case VarType::Object:
            return KeyKind::Object;
    }
    return KeyKind::Empty;
}

// -0.0 and 0.0 are one key.
double numberOf(const Variant& key) {
    switch (key.type()) {
        case VarType::I2:
            return key.i2();
        case VarType::I4:
            return key.i4();
        case VarType::R8:
            return key.r8() == 0.0 ? 0.0 : key.r8();
        case VarType::Date:
            return key.date().value;
        default:
            return 0.0;
    }
}

uint32_t upperHalf(uint64_t hash) {
    return static_cast<uint32_t>(hash >> 32);
}

uint64_t fullHash(const Variant& key) {
    const KeyKind kind = kindOf(key);
    const uint64_t salt = static_cast<uint64_t>(kind) * 0x9E3779B97F4A7C15ULL;
    switch (kind) {
        case KeyKind::Text:
            return textHash(key.bstr());
        case KeyKind::Number: {
            const double number = numberOf(key);
            uint64_t bits;
            std::memcpy(&bits, &number, sizeof bits);
            return mix(salt ^ bits);
        }
        case KeyKind::Boolean:
            return mix(salt ^ static_cast<uint64_t>(key.boolean()));
        case KeyKind::Object:
            return mix(salt ^ reinterpret_cast<uintptr_t>(key.object().get()));
        case KeyKind::Empty:
            break;
    }
    return mix(salt);
}

// Equal code units; the bytes are compared at once, not unit by unit.
bool sameText(TextView a, TextView b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0;
}

bool sameKey(const Variant& a, const Variant& b) {
    const KeyKind kind = kindOf(a);
    if (kind != kindOf(b))
        return false;
    switch (kind) {
        case KeyKind::Text:
            return sameText(a.bstr(), b.bstr());
        case KeyKind::Number:
            return numberOf(a) == numberOf(b);
        case KeyKind::Boolean:
            return a.boolean() == b.boolean();
        case KeyKind::Object:
            return a.object() == b.object();
        case KeyKind::Empty:
            break;
    }
    return true;
}

uint32_t keyHash(const Variant& key) {
    if (key.is(VarType::BStr))  // nearly every key
        return upperHalf(textHash(key.bstr()));
    return upperHalf(fullHash(key));
}

// The hash of a text key, the same as that of a Variant holding it.
uint32_t keyHash(TextView key) {
    return upperHalf(textHash(key));
}

}  // namespace

Dictionary::Dictionary(const Dictionary& other) {
    *this = other;
}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this == &other)
        return *this;
    removeAll();
    other.forEach([this](const Variant& key, const Variant& value) { setItem(key, value); });
    return *this;
}

template <class SameKey>
Dictionary::Probe Dictionary::probeWith(uint32_t hash, SameKey same) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = home(hash);; slot = (slot + 1) & mask) {
        const Slot& held = m_slots[slot];
        if (held.position == 0)
            return {slot, false};
        if (held.hash == hash && same(entry(held.position - 1).key))
            return {slot, true};
    }
}

Dictionary::Probe Dictionary::probe(const Variant& key, uint32_t hash) const {
    return probeWith(hash, [&](const Variant& held) { return sameKey(held, key); });
}

Dictionary::Probe Dictionary::probe(TextView key, uint32_t hash) const {
    return probeWith(hash, [&](const Variant& held) {
        return held.is(VarType::BStr) && sameText(held.bstr(), key);
    });
}

// Keeps the table at most half full, so probes stay short.
void Dictionary::grow() {
    std::vector<Slot> slots(m_slots.empty() ? 16 : m_slots.size() * 2);
    m_shift = m_slots.empty() ? 28 : m_shift - 1;
    const std::size_t mask = slots.size() - 1;
    for (const Slot& held : m_slots) {
        if (held.position == 0)
            continue;
        std::size_t slot = home(held.hash);
        while (slots[slot].position != 0)
            slot = (slot + 1) & mask;
        slots[slot] = held;
    }
    m_slots = std::move(slots);
}

// `slot` is the empty slot that probe() found for the key.
void Dictionary::append(std::size_t slot, uint32_t hash, Variant key, Variant value) {
    if (m_count >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw AutomationError::standard(err::kOutOfMemory);
    if ((m_count & (kChunkSize - 1)) == 0 && (m_count >> kChunkBits) == m_chunks.size())
        m_chunks.emplace_back(new Entry[kChunkSize]);
    if ((m_count + 1) * 2 > m_slots.size()) {
        grow();
        slot = probe(key, hash).slot;
    }
    Entry& added = entry(m_count);
    added.key = std::move(key);
    added.value = std::move(value);
    ++m_count;
    m_slots[slot] = {static_cast<uint32_t>(m_count), hash};
}

Variant Dictionary::item(const Variant& key) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found)
        return entry(m_slots[found.slot].position - 1).value;
    append(found.slot, hash, key, Variant{});
    return Variant{};
}

Variant Dictionary::textItem(TextView key) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found)
        return entry(m_slots[found.slot].position - 1).value;
    append(found.slot, hash, Variant(Text(key)), Variant{});
    return Variant{};
}

void Dictionary::setItem(Variant key, Variant value) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found) {
        entry(m_slots[found.slot].position - 1).value = std::move(value);
        return;
    }
    append(found.slot, hash, std::move(key), std::move(value));
}

void Dictionary::add(Variant key, Variant value) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found)
        throw AutomationError::standard(err::kKeyExists);
    append(found.slot, hash, std::move(key), std::move(value));
}

// The chunks and the table stay for the next writes (the editor's OK clears the dictionary and
// writes as many items again); the entries are emptied now.
void Dictionary::removeAll() {
    for (std::size_t i = 0; i < m_count; ++i)
        entry(i) = Entry{};
    m_count = 0;
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
}

int32_t Dictionary::count() const {
    return static_cast<int32_t>(m_count);
}

bool Dictionary::exists(const Variant& key) const {
    return !m_slots.empty() && probe(key, keyHash(key)).found;
}

std::vector<Variant> Dictionary::keys() const {
    std::vector<Variant> out;
    out.reserve(m_count);
    for (std::size_t i = 0; i < m_count; ++i)
        out.push_back(entry(i).key);
    return out;
}

std::vector<Variant> Dictionary::items() const {
    std::vector<Variant> out;
    out.reserve(m_count);
    for (std::size_t i = 0; i < m_count; ++i)
        out.push_back(entry(i).value);
    return out;
}

void Dictionary::forEach(
    const std::function<void(const Variant& key, const Variant& item)>& visit) const {
    for (std::size_t i = 0; i < m_count; ++i)
        visit(entry(i).key, entry(i).value);
}

}  // namespace kelvarin
