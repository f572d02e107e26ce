// A bump allocator over 64 KiB blocks: nothing is freed before the whole tree.
#include "adapters/libxml2/CompactTree.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace kelvarin::libxml2 {
namespace {

// Builds a compact element tree from the parser's start and end tag events. open copies a start
// tag's attributes into block memory and links the new element below the innermost one on the
// m_open stack; close takes that one off again, so the calls have to nest as the tags do.
// Elements, attribute arrays and values all come from allocate, and blocks never move, so the
// pointers between them stay valid as the tree grows. Names are not copied: they point into the
// dictionary the tree holds a reference on.
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
constexpr std::string_view kAmpersand = "&#38;";
constexpr std::size_t kShortValue = 32;

}  // namespace

CompactTree::CompactTree(xmlDict* dict) : m_dict(dict) {
    if (m_dict != nullptr)
        xmlDictReference(m_dict);
}

CompactTree::~CompactTree() {
    // Gives back the constructor's reference; the dictionary goes when the last holder has done
    // so.
    if (m_dict != nullptr)
        xmlDictFree(m_dict);
}

const xmlChar* CompactTree::internedName(std::string_view name) const {
    // The dictionary takes the length as an int, so a longer name is turned away before the cast.
    if (m_dict == nullptr || name.empty() || name.size() > INT_MAX)
        return nullptr;
    // xmlDictExists only looks, where xmlDictLookup would add the name.
    return xmlDictExists(m_dict, reinterpret_cast<const xmlChar*>(name.data()),
                         static_cast<int>(name.size()));
}

void* CompactTree::allocateInNewBlock(std::size_t bytes, std::size_t alignment) {
    // Adding the alignment leaves room for the worst padding, so the allocate call below fits and
    // does not come back here. A request of 100000 bytes aligned to 8 gets its own block of
    // 100008; the unused rest of the former block is given up.
    const std::size_t size = std::max(kBlockBytes, bytes + alignment);
    // Not value-initialised: every byte is written before it is read.
    m_blocks.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));
    // Switched only after the block is stored: if that throws, the former block stays in use.
    m_next = m_blocks.back().get();
    m_left = size;
    return allocate(bytes, alignment);
}

// "&#38;" is the only reference left in a value, and it stands for "&".
const char* CompactTree::copyValue(const xmlChar* value, const xmlChar* end, uint32_t& length) {
    const std::string_view raw(reinterpret_cast<const char*>(value),
                               static_cast<std::size_t>(end - value));
    if (raw.size() >= UINT32_MAX)
        throw std::bad_alloc();
    // Replacing references only shortens the text, so the raw size plus the NUL is enough on every
    // path.
    auto* copy = static_cast<char*>(allocate(raw.size() + 1, 1));
    // Most values are a few bytes: copied and searched in one pass, without two library calls.
    if (raw.size() <= kShortValue) {
        std::size_t i = 0;
        for (; i < raw.size() && raw[i] != '&'; ++i)
            copy[i] = raw[i];
        // Stopping earlier means an "&" was found; the general loop below then starts again from
        // the first byte and overwrites what was copied.
        if (i == raw.size()) {
            copy[i] = '\0';
            length = static_cast<uint32_t>(i);
            return copy;
        }
    } else if (std::memchr(raw.data(), '&', raw.size()) == nullptr) {
        std::memcpy(copy, raw.data(), raw.size());
        copy[raw.size()] = '\0';
        length = static_cast<uint32_t>(raw.size());
        return copy;
    }
    std::size_t used = 0;
    std::size_t from = 0;
    // For "a&#38;b" the reference is found at 1, "a" and "&" are written, from becomes 6 and the
    // tail "b" follows, giving "a&b" with length 3. The search resumes behind the reference, so a
    // written "&" is never read again.
    for (std::size_t at = raw.find(kAmpersand); at != std::string_view::npos;
         at = raw.find(kAmpersand, from)) {
        std::memcpy(copy + used, raw.data() + from, at - from);
        used += at - from;
        copy[used++] = '&';
        from = at + kAmpersand.size();
    }
    std::memcpy(copy + used, raw.data() + from, raw.size() - from);
    used += raw.size() - from;
    copy[used] = '\0';
    length = static_cast<uint32_t>(used);
    return copy;
}

const CompactElement& CompactTree::open(const xmlChar* name, bool inNamespace,
                                        const xmlChar** attributes, int count,
                                        const StartTag& tag) {
    // Room on the stack is made before anything is linked, so the push_back at the end cannot
    // throw and leave a half-added element.
    if (m_open.size() == m_open.capacity())
        m_open.reserve(2 * m_open.size() + 16);
    const auto attributeCount = static_cast<std::size_t>(std::max(count, 0));
    const bool multiLine = tag.spansLines();
    const int32_t line = multiLine ? tag.startLine() : tag.endLine;
    // Lines are worked out per attribute only for a tag that spans lines; otherwise all share
    // endLine.
    if (multiLine && attributeCount > 0) {
        m_lines.assign(attributeCount, line);
        tag.attributeLines(m_lines);
    }

    auto* element = allocateArray<CompactElement>(1);
    CompactAttribute* copies =
        attributeCount == 0 ? nullptr : allocateArray<CompactAttribute>(attributeCount);
    for (std::size_t i = 0; i < attributeCount; ++i) {
        // Five pointers describe one attribute. The value has no NUL of its own, so the end
        // pointer at index 4 bounds it; the URI at index 2 is not kept.
        const xmlChar** attribute = attributes + 5 * i;
        CompactAttribute& copy = copies[i];
        copy.name = attribute[0];
        copy.prefix = attribute[1];
        copy.value = copyValue(attribute[3], attribute[4], copy.length);
        copy.line = multiLine ? m_lines[i] : line;
    }
    *element = CompactElement{
        name, nullptr, nullptr, copies, static_cast<uint32_t>(attributeCount), line, inNamespace};
    // Linking waits until every copy has succeeded; after an exception above, the block bytes
    // already taken are merely unreachable. With nothing open, only the first element becomes the
    // root.
    if (m_open.empty()) {
        if (m_root == nullptr)
            m_root = element;
    } else {
        Open& parent = m_open.back();
        // Keeping the last child on the stack lets a child be appended without walking its
        // siblings.
        if (parent.lastChild == nullptr)
            parent.element->firstChild = element;
        else
            parent.lastChild->nextSibling = element;
        parent.lastChild = element;
    }
    m_open.push_back({element, nullptr});
    return *element;
}

void CompactTree::close() {
    if (!m_open.empty())
        m_open.pop_back();
}

}  // namespace kelvarin::libxml2
