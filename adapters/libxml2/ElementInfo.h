// What the queries need of an element beyond libxml2's node: its attributes with their lines,
// moved out of the tree as it is built, and its line past the node's 16-bit field.
#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "adapters/libxml2/StartTagLines.h"

namespace kelvarin::libxml2 {

// libxml2 keeps an attribute as an xmlAttr and a text node, about 250 bytes in all; here it is
// 32 bytes and its value, so a package of many short attributes takes a third of the memory.
struct CompactAttribute {
    const xmlNs* ns;      // the prefix's declaration (owned by the tree), or null
    const xmlChar* name;  // local name, lasting as long as the document
    const char* value;    // UTF-8, entity and character references decoded, as the DOM gives it
    uint32_t length;
    int32_t line;  // of the attribute's name
};

struct ElementInfo {
    int32_t line = 0;  // where the element's start tag begins
    uint32_t count = 0;
    const CompactAttribute* attributes = nullptr;
};

// The infos of one document's elements, in blocks that live as long as the document. Elements
// reach theirs through xmlNode::psvi, which nothing else uses in a tree that is never validated.
class ElementInfoStore {
  public:
    // Moves the element's attributes into the store (the tree keeps none) with their lines, and
    // records the line where tag begins. Raises std::bad_alloc with the element unchanged.
    void take(xmlNode* element, const StartTag& tag);

  private:
    void* allocate(std::size_t bytes, std::size_t alignment);
    const xmlChar* lastingName(xmlDoc* doc, const xmlChar* name);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_next = nullptr;
    std::size_t m_left = 0;
};

// The element's info, or null for an element that has none (no attribute, a short line).
inline const ElementInfo* infoOf(const xmlNode* element) {
    return static_cast<const ElementInfo*>(element->psvi);
}

}  // namespace kelvarin::libxml2
