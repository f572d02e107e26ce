// Insertion order lives in chunks of entries; a hash index of positions finds a key.
#include "automation/Dictionary.h"

#include <algorithm>
#include <bit>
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

uint64_t unitsWord(const char16_t* p) noexcept {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Keys are short texts that differ in their last digits; four code units per step, each step
// multiplied through, then the whole mixed once. The last step reads the last four units, over
// units already taken when the size is not a multiple of four (the size is hashed in).
uint64_t textHash(TextView text) noexcept {
    constexpr uint64_t kStep = 0x9E3779B97F4A7C15ULL;
    const std::size_t size = text.size();
    const char16_t* p = text.data();
    uint64_t h = size * kStep;
    if (size < 4) {
        uint64_t tail = 0;
        for (std::size_t i = 0; i < size; ++i)
            tail |= static_cast<uint64_t>(p[i]) << (16 * i);
        return mix(h ^ tail);
    }
    for (std::size_t i = 0; i + 4 < size; i += 4) {
        h = (h ^ unitsWord(p + i)) * kStep;
        h ^= h >> 29;
    }
    return mix(h ^ unitsWord(p + size - 4));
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

// Equal code units, four at a time in line (keys are short, and a call to memcmp cost more than
// the comparison), the last four overlapping as in textHash.
bool sameText(TextView a, TextView b) {
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    if (size < 4)
        return std::equal(a.begin(), a.end(), b.begin());
    for (std::size_t i = 0; i + 4 < size; i += 4) {
        if (unitsWord(a.data() + i) != unitsWord(b.data() + i))
            return false;
    }
    return unitsWord(a.data() + size - 4) == unitsWord(b.data() + size - 4);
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
    other.visit([this](const Key& key, const Variant& value) {
        if (key.isText())
            setTextItem(key.text(), value);
        else
            setItem(key.other(), value);
    });
    return *this;
}

template <class SameKey>
Dictionary::Probe Dictionary::probeWith(uint32_t hash, SameKey same) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = home(hash);; slot = (slot + 1) & mask) {
        const Slot& held = m_slots[slot];
        if (held.position == 0)
            return {slot, false};
        if (held.hash == hash && same(entry(held.position - 1)))
            return {slot, true};
    }
}

Dictionary::Probe Dictionary::probe(const Variant& key, uint32_t hash) const {
    if (key.is(VarType::BStr))
        return probe(TextView(key.bstr()), hash);
    return probeWith(hash, [&](const Entry& held) {
        return held.text == nullptr && sameKey(m_otherKeys[held.size], key);
    });
}

Dictionary::Probe Dictionary::probe(TextView key, uint32_t hash) const {
    return probeWith(hash, [&](const Entry& held) {
        return held.text != nullptr && sameText({held.text, held.size}, key);
    });
}

// Keeps the table at most half full, so probes stay short.
void Dictionary::grow() {
    rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
}

void Dictionary::rehash(std::size_t size) {
    std::vector<Slot> slots(size);
    m_shift = 32 - static_cast<unsigned>(std::countr_zero(size));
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

// Copies the key's code units into the arena; the empty key gets a place of its own too, since
// a null text marks a key that is not text.
const char16_t* Dictionary::storeKeyText(TextView key) {
    if (key.size() > std::numeric_limits<uint32_t>::max())
        throw AutomationError::standard(err::kOutOfMemory);
    if (key.size() > kKeyBlockUnits / 4) {
        std::unique_ptr<char16_t[]> own(new char16_t[key.size() + 1]);
        key.copy(own.get(), key.size());
        m_longKeys.push_back(std::move(own));
        return m_longKeys.back().get();
    }
    // A new block is in place before the arena moves on to it, so a failed allocation leaves the
    // arena as it was.
    if (m_keyBlocks.empty() || m_keyBlockUsed + key.size() + 1 > kKeyBlockUnits) {
        const std::size_t next = m_keyBlocks.empty() ? 0 : m_keyBlock + 1;
        if (next == m_keyBlocks.size())
            m_keyBlocks.push_back(std::unique_ptr<char16_t[]>(new char16_t[kKeyBlockUnits]));
        m_keyBlock = next;
        m_keyBlockUsed = 0;
    }
    char16_t* stored = m_keyBlocks[m_keyBlock].get() + m_keyBlockUsed;
    std::copy_n(key.data(), key.size(), stored);  // without the range check of key.copy()
    m_keyBlockUsed += key.size() + 1;  // one unit more keeps an empty key's place its own
    return stored;
}

// Makes room for one entry more, placing `slot` again if the table grew; the caller fills the
// entry's key and value.
Dictionary::Entry& Dictionary::append(std::size_t& slot, uint32_t hash, TextView textKey,
                                      const Variant* otherKey) {
    if (m_count >= static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw AutomationError::standard(err::kOutOfMemory);
    if ((m_count & (kChunkSize - 1)) == 0 && (m_count >> kChunkBits) == m_chunks.size())
        m_chunks.emplace_back(new Entry[kChunkSize]);
    if ((m_count + 1) * 2 > m_slots.size()) {
        grow();
        slot = otherKey != nullptr ? probe(*otherKey, hash).slot : probe(textKey, hash).slot;
    }
    return entry(m_count);
}

void Dictionary::appendText(std::size_t slot, uint32_t hash, TextView key, Variant&& value) {
    Entry& added = append(slot, hash, key, nullptr);
    added.text = storeKeyText(key);
    added.size = static_cast<uint32_t>(key.size());
    added.value = std::move(value);
    ++m_count;
    m_slots[slot] = {static_cast<uint32_t>(m_count), hash};
}

void Dictionary::appendKey(std::size_t slot, uint32_t hash, Variant&& key, Variant&& value) {
    if (key.is(VarType::BStr)) {
        appendText(slot, hash, key.bstr(), std::move(value));
        return;
    }
    Entry& added = append(slot, hash, {}, &key);
    m_otherKeys.push_back(std::move(key));
    added.text = nullptr;
    added.size = static_cast<uint32_t>(m_otherKeys.size() - 1);
    added.value = std::move(value);
    ++m_count;
    m_slots[slot] = {static_cast<uint32_t>(m_count), hash};
}

Variant Dictionary::item(const Variant& key) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found)
        return entry(m_slots[found.slot].position - 1).value;
    if (key.is(VarType::BStr))
        appendText(found.slot, hash, key.bstr(), Variant{});
    else
        appendKey(found.slot, hash, Variant(key), Variant{});
    return Variant{};
}

Variant Dictionary::textItem(TextView key) {
    return *heldTextItem(key);
}

const Variant* Dictionary::heldTextItem(TextView key) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found)
        return &entry(m_slots[found.slot].position - 1).value;
    appendText(found.slot, hash, key, Variant{});
    return &entry(m_count - 1).value;
}

void Dictionary::setItem(Variant key, Variant value) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found) {
        entry(m_slots[found.slot].position - 1).value = std::move(value);
        return;
    }
    appendKey(found.slot, hash, std::move(key), std::move(value));
}

void Dictionary::setTextItem(TextView key, Variant value) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found) {
        entry(m_slots[found.slot].position - 1).value = std::move(value);
        return;
    }
    appendText(found.slot, hash, key, std::move(value));
}

void Dictionary::add(Variant key, Variant value) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found)
        throw AutomationError::standard(err::kKeyExists);
    appendKey(found.slot, hash, std::move(key), std::move(value));
}

void Dictionary::addText(TextView key, Variant value) {
    const uint32_t hash = keyHash(key);
    const Probe found = m_slots.empty() ? Probe{0, false} : probe(key, hash);
    if (found.found)
        throw AutomationError::standard(err::kKeyExists);
    appendText(found.slot, hash, key, std::move(value));
}

// The chunks and the table stay for the next writes (the editor's OK clears the dictionary and
// writes as many items again); the entries are emptied now.
void Dictionary::removeAll() {
    for (std::size_t i = 0; i < m_count; ++i)
        entry(i) = Entry{};
    m_count = 0;
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
    m_keyBlock = 0;
    m_keyBlockUsed = 0;
    m_longKeys.clear();
    m_otherKeys.clear();
}

void Dictionary::reserve(int32_t count) {
    if (count <= 0)
        return;
    const auto wanted = static_cast<std::size_t>(count);
    m_chunks.reserve((wanted + kChunkSize - 1) >> kChunkBits);
    std::size_t size = m_slots.empty() ? 16 : m_slots.size();
    while (wanted * 2 > size)
        size *= 2;
    if (size != m_slots.size())
        rehash(size);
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
        out.push_back(keyOf(entry(i)).variant());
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
    for (std::size_t i = 0; i < m_count; ++i) {
        const Entry& held = entry(i);
        if (held.text != nullptr)
            visit(Variant(Text(held.text, held.size)), held.value);
        else
            visit(m_otherKeys[held.size], held.value);
    }
}

}  // namespace kelvarin
