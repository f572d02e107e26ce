// The document as the queries need it, built from libxml2's SAX2 events instead of its tree:
// elements with their names, lines and attributes, in blocks freed all at once.
#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "adapters/libxml2/StartTagLines.h"

namespace kelvarin::libxml2 {

// Names are the parser's interned strings, so two names are equal exactly when their pointers
// are; the tree keeps the parser's dictionary alive for them.
struct CompactAttribute {
    const xmlChar* prefix;  // null for an unprefixed attribute
    const xmlChar* name;    // local name
    const char* value;      // UTF-8, references replaced, NUL-terminated
    uint32_t length;
    int32_t line;  // of the attribute's name
};

struct CompactElement {
    const xmlChar* name;  // local name
    const CompactElement* firstChild;
    const CompactElement* nextSibling;
    const CompactAttribute* attributes;
    uint32_t attributeCount;
    int32_t line;      // where the start tag begins
    bool inNamespace;  // a default or prefixed namespace applies to it
};

class CompactTree {
  public:
    // Takes a reference on dict, the parser's, which interns every name handed to open().
    explicit CompactTree(xmlDict* dict);
    ~CompactTree();
    CompactTree(const CompactTree&) = delete;
    CompactTree& operator=(const CompactTree&) = delete;

    const CompactElement* root() const { return m_root; }
    // The interned form of name, or null when no element or attribute of the document has it.
    const xmlChar* internedName(std::string_view name) const;

    // Building, in document order. attributes holds count entries of (local name, prefix, URI,
    // value, value end), the values as the parser hands them on ("&" written "&#38;").
    // Raise std::bad_alloc with the tree unchanged.
    const CompactElement& open(const xmlChar* name, bool inNamespace, const xmlChar** attributes,
                               int count, const StartTag& tag);
    void close();

  private:
    void* allocate(std::size_t bytes, std::size_t alignment) {
        const auto misaligned = reinterpret_cast<std::uintptr_t>(m_next) % alignment;
        const std::size_t padding = misaligned == 0 ? 0 : alignment - misaligned;
        if (m_next == nullptr || padding + bytes > m_left)
            return allocateInNewBlock(bytes, alignment);
        std::byte* result = m_next + padding;
        m_next = result + bytes;
        m_left -= padding + bytes;
        return result;
    }
    void* allocateInNewBlock(std::size_t bytes, std::size_t alignment);
    template <typename T>
    T* allocateArray(std::size_t count) {
        return static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
    }
    const char* copyValue(const xmlChar* value, const xmlChar* end, uint32_t& length);

    struct Open {
        CompactElement* element;
        CompactElement* lastChild;
    };

    xmlDict* m_dict;
    CompactElement* m_root = nullptr;
    std::vector<Open> m_open;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_next = nullptr;
    std::size_t m_left = 0;
    std::vector<int32_t> m_lines;  // scratch for one tag's attribute lines
};

}  // namespace kelvarin::libxml2
