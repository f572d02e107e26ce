// A bump allocator over 64 KiB blocks: infos are never freed one by one, only with the document.
#include "adapters/libxml2/ElementInfo.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "adapters/libxml2/SecureParse.h"

namespace kelvarin::libxml2 {
namespace {

// Moves the attributes of a parsed element out of libxml2's nodes into compact records. take
// counts the attributes, works out their lines, copies names and values into block memory, then
// frees the property list and hangs the record on the element's psvi field. That order is needed
// because the copies are read from the list that is freed last. Records, arrays and text come from
// allocate and stay valid until the blocks go; an element whose line field says everything gets no
// record.
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

// The value as the DOM gives it: the text node's content, or the joined text of an attribute
// that libxml2 split around references.
struct ValueText {
    explicit ValueText(const xmlAttr* attr) {
        const xmlNode* first = attr->children;
        if (first == nullptr)
            return;
        // The usual case: one text node holds the whole value, which is viewed in place and so
        // stays valid only as long as the attribute does.
        if (first->next == nullptr && first->type == XML_TEXT_NODE) {
            if (first->content != nullptr)
                text = reinterpret_cast<const char*>(first->content);
            return;
        }
        // The last argument asks for entity references to be replaced by their text. The returned
        // string belongs to the caller, so the destructor frees it.
        joined = xmlNodeListGetString(attr->doc, first, 1);
        if (joined != nullptr)
            text = reinterpret_cast<const char*>(joined);
    }
    ~ValueText() {
        if (joined != nullptr)
            xmlFree(joined);
    }
    ValueText(const ValueText&) = delete;
    ValueText& operator=(const ValueText&) = delete;

    xmlChar* joined = nullptr;
    std::string_view text;
};

}  // namespace

// The attribute's name goes with the attribute: keep the dictionary's copy, or one of our own.
const xmlChar* ElementInfoStore::lastingName(xmlDoc* doc, const xmlChar* name) {
    if (doc != nullptr && doc->dict != nullptr) {
        // A name the dictionary owns outlives the attribute and needs no copy.
        if (xmlDictOwns(doc->dict, name) == 1)
            return name;  // as the parser interns names
        // Adds the name if it is new; the length -1 means up to the NUL.
        const xmlChar* interned = xmlDictLookup(doc->dict, name, -1);
        if (interned == nullptr)
            throw std::bad_alloc();
        return interned;
    }
    const std::size_t length = std::strlen(reinterpret_cast<const char*>(name));
    auto* copy = static_cast<xmlChar*>(allocate(length + 1, 1));
    std::memcpy(copy, name, length + 1);
    return copy;
}

void* ElementInfoStore::allocate(std::size_t bytes, std::size_t alignment) {
    // An address of 1005 with alignment 8 is misaligned by 5, so 3 bytes are skipped and the
    // result starts at 1008.
    const auto misaligned = reinterpret_cast<std::uintptr_t>(m_next) % alignment;
    const std::size_t padding = misaligned == 0 ? 0 : alignment - misaligned;
    if (m_next == nullptr || padding + bytes > m_left) {
        // The extra alignment bytes make the repeated call fit whatever padding it needs, so it
        // recurses once at most.
        const std::size_t size = std::max(kBlockBytes, bytes + alignment);
        m_blocks.push_back(std::make_unique<std::byte[]>(size));
        m_next = m_blocks.back().get();
        m_left = size;
        return allocate(bytes, alignment);
    }
    std::byte* result = m_next + padding;
    m_next = result + bytes;
    m_left -= padding + bytes;
    return result;
}

void ElementInfoStore::take(xmlNode* element, const StartTag& tag) {
    uint32_t count = 0;
    for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next)
        ++count;
    const int32_t line = tag.startLine();
    // libxml2 keeps the line in an unsigned short, so it is clamped. A line at or past the limit
    // needs a record for its full number even when there are no attributes.
    element->line = static_cast<unsigned short>(std::clamp(line, 0, kLineFieldLimit));
    if (count == 0 && line < kLineFieldLimit)
        return;
    // Each attribute starts out with the tag's first line, which is already right for a tag on a
    // single line.
    std::vector<int32_t> lines(count, line);
    if (count > 0 && tag.spansLines())
        tag.attributeLines(lines);

    auto* info = static_cast<ElementInfo*>(allocate(sizeof(ElementInfo), alignof(ElementInfo)));
    // count can be 0 here, for an element far down the document; one slot keeps the request from
    // being empty.
    auto* attributes = static_cast<CompactAttribute*>(
        allocate(sizeof(CompactAttribute) * std::max(count, 1u), alignof(CompactAttribute)));
    uint32_t i = 0;
    for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next, ++i) {
        const ValueText value(attr);
        if (value.text.size() > UINT32_MAX)
            throw std::bad_alloc();
        // The copy is needed because value may point into the attribute, and a joined string is
        // freed at the end of this turn.
        auto* copy = static_cast<char*>(allocate(value.text.size() + 1, 1));
        std::memcpy(copy, value.text.data(), value.text.size());
        copy[value.text.size()] = '\0';
        attributes[i] = {attr->ns, lastingName(element->doc, attr->name), copy,
                         static_cast<uint32_t>(value.text.size()), lines[i]};
    }
    *info = ElementInfo{line, count, attributes};
    // Reached only when every copy has succeeded, so a bad_alloc above leaves the property list in
    // place. The pointer has to be cleared, or freeing the document would free the list a second
    // time.
    xmlFreePropList(element->properties);
    element->properties = nullptr;
    element->psvi = info;
}

}  // namespace kelvarin::libxml2
