// Tree queries compare UTF-8 names in place and copy only the values they return; names the
// reader asks for are short ASCII words, converted without an allocation.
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

const xmlNode* nodeOf(XmlElement element) {
    return static_cast<const xmlNode*>(element.node);
}

const char* chars(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

// A name asked for, in UTF-8: in a buffer of its own when it is short ASCII, as every name of
// the package format is.
class Utf8Name {
  public:
    explicit Utf8Name(TextView name) {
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

// wanted holds no NUL, so strncmp stops inside name at a mismatch or at its end.
bool nameIs(const xmlChar* name, std::string_view wanted) {
    return name != nullptr && std::strncmp(chars(name), wanted.data(), wanted.size()) == 0 &&
           name[wanted.size()] == 0;
}

bool attributeIs(const xmlNs* ns, const xmlChar* name, std::string_view wanted) {
    const std::size_t colon = wanted.find(':');
    if (colon == std::string_view::npos)
        return ns == nullptr && nameIs(name, wanted);
    return ns != nullptr && nameIs(ns->prefix, wanted.substr(0, colon)) &&
           nameIs(name, wanted.substr(colon + 1));
}

// Attribute values are mostly ASCII: widened directly, the rest decoded.
Text textOf(std::string_view utf8) {
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
        return Text(utf8.begin(), utf8.end());
    }
    return fromUtf8(utf8);
}

// An attribute still in the tree (an element the parse did not give an ElementInfo).
Text valueOf(const xmlAttr* attr) {
    const xmlNode* first = attr->children;
    if (first == nullptr)
        return {};
    if (first->next == nullptr && first->type == XML_TEXT_NODE) {
        return first->content != nullptr ? fromUtf8(chars(first->content)) : Text{};
    }
    xmlChar* joined = xmlNodeListGetString(attr->doc, first, 1);
    if (joined == nullptr)
        return {};
    Text value = fromUtf8(chars(joined));
    xmlFree(joined);
    return value;
}

std::string_view withoutTrailingNewline(std::string_view message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.remove_suffix(1);
    }
    return message;
}

int32_t toInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

XmlLoadResult describe(const ParseFailure& failure, std::string_view bytes, const Text& url) {
    XmlLoadResult result{failure.status, {}};
    XmlParseError& error = result.error;
    error.errorCode = failure.code;
    error.reason = fromUtf8(withoutTrailingNewline(failure.message));
    error.line = failure.line;
    error.linepos = failure.column;
    if (failure.offset >= 0) {
        error.filepos = toInt32(failure.offset);
        error.srcText =
            sourceLineText(bytes, static_cast<std::size_t>(failure.offset), failure.encoding);
    }
    error.url = url;
    return result;
}

}  // namespace

Libxml2Document::Libxml2Document() {
    initialiseLibxml2();
}

XmlLoadResult Libxml2Document::load(const Text& path) {
    m_doc.reset();
    m_elements.reset();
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
        m_doc = std::move(parsed.doc);
        m_elements = std::move(parsed.elements);
        return {};
    } catch (const std::bad_alloc&) {
        m_doc.reset();
        m_elements.reset();
        return fail(XmlLoadStatus::OutOfMemory, XML_ERR_NO_MEMORY,
                    "Not enough memory to load the document.");
    }
}

XmlElement Libxml2Document::documentElement() const {
    if (!m_doc)
        return {};
    return XmlElement{xmlDocGetRootElement(m_doc.get())};
}

Text Libxml2Document::baseName(XmlElement element) const {
    const xmlNode* node = nodeOf(element);
    if (node == nullptr || node->name == nullptr)
        return {};
    return fromUtf8(chars(node->name));
}

std::vector<XmlElement> Libxml2Document::selectChildren(XmlElement element, TextView name) const {
    std::vector<XmlElement> found;
    const xmlNode* parent = nodeOf(element);
    const Utf8Name wanted(name);
    if (parent == nullptr || !wanted.usable())
        return found;
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && child->ns == nullptr &&
            nameIs(child->name, wanted.view())) {
            found.push_back(XmlElement{child});
        }
    }
    return found;
}

std::optional<Text> Libxml2Document::attribute(XmlElement element, TextView name) const {
    const xmlNode* node = nodeOf(element);
    const Utf8Name wanted(name);
    if (node == nullptr || node->type != XML_ELEMENT_NODE || !wanted.usable())
        return std::nullopt;
    if (const ElementInfo* info = infoOf(node)) {
        for (uint32_t i = 0; i < info->count; ++i) {
            const CompactAttribute& attr = info->attributes[i];
            if (attributeIs(attr.ns, attr.name, wanted.view())) {
                return textOf(std::string_view(attr.value, attr.length));
            }
        }
        return std::nullopt;
    }
    for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
        if (attributeIs(attr->ns, attr->name, wanted.view()))
            return valueOf(attr);
    }
    return std::nullopt;
}

int32_t Libxml2Document::lineOfAttribute(XmlElement element, TextView name) const {
    const xmlNode* node = nodeOf(element);
    const Utf8Name wanted(name);
    if (node == nullptr || node->type != XML_ELEMENT_NODE || !wanted.usable())
        return 0;
    if (const ElementInfo* info = infoOf(node)) {
        for (uint32_t i = 0; i < info->count; ++i) {
            const CompactAttribute& attr = info->attributes[i];
            if (attributeIs(attr.ns, attr.name, wanted.view()))
                return attr.line;
        }
    }
    return 0;
}

int32_t Libxml2Document::lineOf(XmlElement element) const {
    const xmlNode* node = nodeOf(element);
    if (node == nullptr)
        return 0;
    if (node->type == XML_ELEMENT_NODE && node->line == kLineFieldLimit) {
        if (const ElementInfo* info = infoOf(node))
            return info->line;
    }
    return toInt32(xmlGetLineNo(node));
}

std::vector<XmlElement> Libxml2Document::childElements(XmlElement element) const {
    std::vector<XmlElement> found;
    const xmlNode* parent = nodeOf(element);
    if (parent == nullptr)
        return found;
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && child->ns == nullptr)
            found.push_back(XmlElement{child});
    }
    return found;
}

std::vector<Text> Libxml2Document::attributeNames(XmlElement element) const {
    std::vector<Text> names;
    const xmlNode* node = nodeOf(element);
    if (node == nullptr || node->type != XML_ELEMENT_NODE)
        return names;
    const auto add = [&](const xmlNs* ns, const xmlChar* name) {
        std::string qualified;
        if (ns != nullptr && ns->prefix != nullptr)
            qualified = std::string(chars(ns->prefix)) + ":";
        qualified += chars(name);
        names.push_back(fromUtf8(qualified));
    };
    if (const ElementInfo* info = infoOf(node)) {
        for (uint32_t i = 0; i < info->count; ++i)
            add(info->attributes[i].ns, info->attributes[i].name);
        return names;
    }
    for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next)
        add(attr->ns, attr->name);
    return names;
}

}  // namespace kelvarin::libxml2
