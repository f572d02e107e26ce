// Names are compared as the parser's interned pointers: a name asked for is looked up once in
// the document's dictionary (and remembered), and one it does not hold matches nothing. Only
// returned values are copied; names the reader asks for are short ASCII words, converted without an
// allocation.
#include "adapters/libxml2/Libxml2Document.h"

#include <libxml/xmlerror.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <variant>

#include "adapters/libxml2/DocumentFile.h"
#include "adapters/libxml2/SourceText.h"

namespace kelvarin::libxml2 {
namespace {

// The cast checks nothing, so the handle must come from this adapter's tree. An empty handle gives
// null, which the callers test before they read the node.
const CompactElement* elementOf(XmlElement element) {
    return static_cast<const CompactElement*>(element.node);
}

const char* chars(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

// A name asked for, in UTF-8: in a buffer of its own when it is short ASCII, as every name of
// the package format is.
class Utf8Name {
  public:
    explicit Utf8Name(TextView name) {
        // The size is tested first because the copy below writes into the 32 bytes unchecked.
        const bool ascii =
            name.size() <= m_short.size() &&
            std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; });
        if (ascii) {
            std::transform(name.begin(), name.end(), m_short.begin(),
                           [](char16_t c) { return static_cast<char>(c); });
            m_view = std::string_view(m_short.data(), name.size());
        } else {
            m_long = toUtf8(name);
            m_view = m_long;
        }
    }
    // m_view points into the object itself, so a copied view would still look at the first
    // object's storage.
    Utf8Name(const Utf8Name&) = delete;
    Utf8Name& operator=(const Utf8Name&) = delete;
    std::string_view view() const { return m_view; }
    // Empty names and names with a NUL match nothing.
    bool usable() const { return !m_view.empty() && m_view.find('\0') == std::string_view::npos; }

  private:
    std::array<char, 32> m_short{};
    std::string m_long;
    std::string_view m_view;
};

// Attribute values are mostly ASCII: widened directly, the rest decoded.
Text textOf(std::string_view utf8) {
    // Widening holds only below 0x80, where one byte is one code unit. The two bytes C3 A9 of "é"
    // must become the single unit 00E9, so one high byte sends the whole value to the decoder.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
        return Text(utf8.begin(), utf8.end());
    }
    return fromUtf8(utf8);
}

std::string_view withoutTrailingNewline(std::string_view message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.remove_suffix(1);
    }
    return message;
}

// libxml2 quotes names in some messages ("Entity '...' not defined"), and a name may be
// megabytes long; the reason keeps its start, cut at a character boundary.
std::string_view clipped(std::string_view message) {
    if (message.size() <= kMaxReasonBytes)
        return message;
    std::size_t end = kMaxReasonBytes;
    // message[end] is the first byte dropped; it exists because the message is longer than the
    // limit. The form 10xxxxxx there means the cut falls inside a character: for one in bytes 1023
    // and 1024, end goes from 1024 to 1023 and the whole character is left out.
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80)
        --end;
    return message.substr(0, end);
}

int32_t toInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

XmlLoadResult describe(const ParseFailure& failure, std::string_view bytes, const Text& url) {
    XmlLoadResult result{failure.status, {}};
    XmlParseError& error = result.error;
    error.errorCode = failure.code;
    error.reason = fromUtf8(clipped(withoutTrailingNewline(failure.message)));
    error.line = failure.line;
    error.linepos = failure.column;
    // An offset of -1 marks a failure with no place in the file, such as running out of memory;
    // filepos and srcText then keep their initial values.
    if (failure.offset >= 0) {
        error.filepos = toInt32(failure.offset);
        error.srcText =
            sourceLineText(bytes, static_cast<std::size_t>(failure.offset), failure.encoding);
    }
    error.url = url;
    return result;
}

// A value's code units into buffer when they fit; its length in code units either way.
std::size_t valueInto(const CompactAttribute& attr, std::span<char16_t> buffer) {
    const std::string_view utf8(attr.value, attr.length);
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) != 0; })) {
        // The length in code units is known only after decoding: a three-byte character gives one
        // unit, a four-byte one two. If the buffer is too short nothing is written, and the caller
        // learns it by comparing the result with the buffer's size.
        const Text decoded = fromUtf8(utf8);
        if (decoded.size() <= buffer.size())
            decoded.copy(buffer.data(), decoded.size());
        return decoded.size();
    }
    if (utf8.size() <= buffer.size())
        std::copy(utf8.begin(), utf8.end(), buffer.begin());
    return utf8.size();
}

}  // namespace

Libxml2Document::Libxml2Document() {
    initialiseLibxml2();
}

XmlLoadResult Libxml2Document::load(const Text& path) {
    // The old tree goes before the file is read, so a failed load leaves the document empty
    // instead of on its previous content. Elements and resolved names taken from that tree must
    // not be used afterwards.
    m_tree.reset();
    // The remembered names point into the old tree's dictionary, and a remembered miss may be a
    // hit in the next document, so both go with the tree.
    m_names.fill({});
    const std::string file = toUtf8(path);
    const std::string url = fileUrl(file);
    const auto fail = [&](XmlLoadStatus status, int32_t code, std::string_view reason) {
        return XmlLoadResult{status, {code, fromUtf8(reason), 0, 0, 0, {}, fromUtf8(url)}};
    };
    try {
        std::variant<std::string, FileFailure> read = readDocumentFile(file);
        if (const auto* failure = std::get_if<FileFailure>(&read)) {
            return fail(failure->status, failure->code, failure->reason);
        }
        const std::string& bytes = std::get<std::string>(read);
        ParseResult parsed = parseSecurely(bytes, url);
        if (parsed.failure)
            return describe(*parsed.failure, bytes, fromUtf8(url));
        m_tree = std::move(parsed.tree);
        return {};
    } catch (const std::bad_alloc&) {
        m_tree.reset();
        return fail(XmlLoadStatus::OutOfMemory, XML_ERR_NO_MEMORY,
                    "Not enough memory to load the document.");
    }
}

XmlElement Libxml2Document::documentElement() const {
    if (!m_tree)
        return {};
    return XmlElement{m_tree->root()};
}

Text Libxml2Document::baseName(XmlElement element) const {
    const CompactElement* node = elementOf(element);
    if (node == nullptr || node->name == nullptr)
        return {};
    return fromUtf8(chars(node->name));
}

// Misses are remembered as well as hits. The reference points into m_names and holds until another
// name lands in the same slot or load clears them. Const queries write here too, so two threads
// must not query one document at the same time.
const Libxml2Document::InternedName& Libxml2Document::interned(TextView name) const {
    // "NAME" gives 4 * 31 + 78 * 7 + 69 = 739, and 739 % 64 is slot 35. Names may share a slot, so
    // the full comparison below decides, and a later name replaces the earlier one. The empty name
    // has no first or last character to read and takes slot 0.
    const std::size_t slot =
        name.empty()
            ? 0
            : (name.size() * 31 + std::size_t{name.front()} * 7 + name.back()) % m_names.size();
    InternedName& known = m_names[slot];
    // The code units compared at once, not one by one as the string's own comparison does.
    if (known.asked.size() == name.size() &&
        std::memcmp(known.asked.data(), name.data(), name.size() * sizeof(char16_t)) == 0) {
        return known;
    }
    // Built aside and moved in last, so a failed allocation leaves the slot's earlier entry whole.
    InternedName found{Text(name)};
    const Utf8Name wanted(name);
    if (m_tree && wanted.usable()) {
        const std::string_view qualified = wanted.view();
        const std::size_t colon = qualified.find(':');
        if (colon == std::string_view::npos) {
            found.local = m_tree->internedName(qualified);
        } else {
            // For "p:NAME" the prefix is looked up first. If the document lacks it, local must
            // stay null: with NAME filled in and a null prefix, the entry would match the
            // unprefixed attribute NAME.
            found.prefix = m_tree->internedName(qualified.substr(0, colon));
            if (found.prefix != nullptr)
                found.local = m_tree->internedName(qualified.substr(colon + 1));
        }
    }
    known = std::move(found);
    return known;
}

template <class Visit>
void Libxml2Document::forEachChildNamed(XmlElement element, TextView name, Visit visit) const {
    const CompactElement* parent = elementOf(element);
    if (parent == nullptr)
        return;
    // wanted refers to a slot of m_names and is read on each step, so visit must not ask for
    // another name, which could replace it.
    const InternedName& wanted = interned(name);
    if (wanted.local == nullptr || wanted.prefix != nullptr)
        return;
    for (const CompactElement* child = parent->firstChild; child != nullptr;
         child = child->nextSibling) {
        // Equal names share one pointer in the dictionary, so comparing pointers is enough. An
        // element under a default namespace is passed over too, although it is written without a
        // prefix.
        if (child->name == wanted.local && !child->inNamespace)
            visit(child);
    }
}

std::vector<XmlElement> Libxml2Document::selectChildren(XmlElement element, TextView name) const {
    // Counted first, so the list is allocated once instead of growing through its sizes.
    std::vector<XmlElement> found;
    found.reserve(selectChildrenInto(element, name, {}));
    forEachChildNamed(element, name,
                      [&](const CompactElement* child) { found.push_back(XmlElement{child}); });
    return found;
}

std::size_t Libxml2Document::selectChildrenInto(XmlElement element, TextView name,
                                                std::span<XmlElement> first) const {
    std::size_t count = 0;
    forEachChildNamed(element, name, [&](const CompactElement* child) {
        if (count < first.size())
            first[count] = XmlElement{child};
        // Counting goes on past the end of the span: with room for 4 and 6 matches, the first 4
        // are stored and 6 is returned, so the caller sees how much room it lacks.
        ++count;
    });
    return count;
}

const CompactAttribute* Libxml2Document::find(XmlElement element, TextView name) const {
    const CompactElement* node = elementOf(element);
    if (node == nullptr || node->attributeCount == 0)
        return nullptr;
    const InternedName& wanted = interned(name);
    if (wanted.local == nullptr)
        return nullptr;
    for (uint32_t i = 0; i < node->attributeCount; ++i) {
        const CompactAttribute& attr = node->attributes[i];
        if (attr.name == wanted.local && attr.prefix == wanted.prefix)
            return &attr;
    }
    return nullptr;
}

std::optional<Text> Libxml2Document::attribute(XmlElement element, TextView name) const {
    return resolvedAttribute(element, XmlName{name});
}

XmlName Libxml2Document::resolveName(TextView name) const {
    // Left unresolved, the name is looked up by its text at each use and can still match after a
    // load. Marked resolved with a null local, it would match nothing for good.
    if (!m_tree)
        return XmlName{name};
    const InternedName& found = interned(name);
    // The pointers belong to the present tree's dictionary, so the name must be resolved again
    // after each load. A name the document lacks counts as resolved too, with a null local, and
    // find turns it away without a lookup.
    return XmlName{name, found.local, found.prefix, true};
}

const CompactAttribute* Libxml2Document::find(XmlElement element, const XmlName& name) const {
    if (!name.resolved)
        return find(element, name.text);
    const CompactElement* node = elementOf(element);
    if (node == nullptr || name.local == nullptr)
        return nullptr;
    for (uint32_t i = 0; i < node->attributeCount; ++i) {
        const CompactAttribute& attr = node->attributes[i];
        if (attr.name == name.local && attr.prefix == name.prefix)
            return &attr;
    }
    return nullptr;
}

std::optional<Text> Libxml2Document::resolvedAttribute(XmlElement element,
                                                       const XmlName& name) const {
    const CompactAttribute* attr = find(element, name);
    if (attr == nullptr)
        return std::nullopt;
    return textOf(std::string_view(attr->value, attr->length));
}

std::optional<std::size_t> Libxml2Document::resolvedAttributeInto(
    XmlElement element, const XmlName& name, std::span<char16_t> buffer) const {
    const CompactAttribute* attr = find(element, name);
    // No value means no such attribute; one that is present but empty gives a length of 0.
    if (attr == nullptr)
        return std::nullopt;
    return valueInto(*attr, buffer);
}

std::optional<std::size_t> Libxml2Document::attributeInto(XmlElement element, TextView name,
                                                          std::span<char16_t> buffer) const {
    return resolvedAttributeInto(element, XmlName{name}, buffer);
}

int32_t Libxml2Document::lineOfAttribute(XmlElement element, TextView name) const {
    const CompactAttribute* attr = find(element, name);
    return attr != nullptr ? attr->line : 0;
}

int32_t Libxml2Document::lineOf(XmlElement element) const {
    const CompactElement* node = elementOf(element);
    return node != nullptr ? node->line : 0;
}

std::vector<XmlElement> Libxml2Document::childElements(XmlElement element) const {
    std::vector<XmlElement> found;
    const CompactElement* parent = elementOf(element);
    if (parent == nullptr)
        return found;
    for (const CompactElement* child = parent->firstChild; child != nullptr;
         child = child->nextSibling) {
        if (!child->inNamespace)
            found.push_back(XmlElement{child});
    }
    return found;
}

std::vector<Text> Libxml2Document::attributeNames(XmlElement element) const {
    std::vector<Text> names;
    const CompactElement* node = elementOf(element);
    if (node == nullptr)
        return names;
    for (uint32_t i = 0; i < node->attributeCount; ++i) {
        const CompactAttribute& attr = node->attributes[i];
        std::string qualified;
        if (attr.prefix != nullptr)
            qualified = std::string(chars(attr.prefix)) + ":";
        // Joined as "p:NAME", the form in which attribute and lineOfAttribute accept the name
        // again.
        qualified += chars(attr.name);
        names.push_back(fromUtf8(qualified));
    }
    return names;
}

}  // namespace kelvarin::libxml2
