// Tree queries compare UTF-8 names in place and copy only the values they return.
#include "adapters/libxml2/Libxml2Document.h"

#include <libxml/xmlerror.h>

#include <algorithm>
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

// wanted holds no NUL, so strncmp stops inside name at a mismatch or at its end.
bool nameIs(const xmlChar* name, std::string_view wanted) {
    return name != nullptr && std::strncmp(chars(name), wanted.data(), wanted.size()) == 0 &&
           name[wanted.size()] == 0;
}

bool attributeIs(const xmlAttr* attr, std::string_view wanted) {
    const std::size_t colon = wanted.find(':');
    if (colon == std::string_view::npos) return attr->ns == nullptr && nameIs(attr->name, wanted);
    return attr->ns != nullptr && nameIs(attr->ns->prefix, wanted.substr(0, colon)) &&
           nameIs(attr->name, wanted.substr(colon + 1));
}

Text valueOf(const xmlAttr* attr) {
    const xmlNode* first = attr->children;
    if (first == nullptr) return {};
    if (first->next == nullptr && first->type == XML_TEXT_NODE) {
        return first->content != nullptr ? fromUtf8(chars(first->content)) : Text{};
    }
    xmlChar* joined = xmlNodeListGetString(attr->doc, first, 1);
    if (joined == nullptr) return {};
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

XmlParseError describe(const ParseFailure& failure, std::string_view bytes, const Text& url) {
    XmlParseError error;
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
    return error;
}

}  // namespace

Libxml2Document::Libxml2Document() {
    initialiseLibxml2();
}

bool Libxml2Document::load(const Text& path) {
    m_doc.reset();
    m_error.reset();
    const std::string file = toUtf8(path);
    const std::string url = fileUrl(file);
    const auto fail = [&](int32_t code, std::string_view reason) {
        m_error = XmlParseError{code, fromUtf8(reason), 0, 0, 0, {}, fromUtf8(url)};
        return false;
    };
    try {
        std::variant<std::string, FileFailure> read = readDocumentFile(file);
        if (const auto* failure = std::get_if<FileFailure>(&read)) {
            return fail(failure->code, failure->reason);
        }
        const std::string& bytes = std::get<std::string>(read);
        ParseResult parsed = parseSecurely(bytes, url);
        if (parsed.failure) {
            m_error = describe(*parsed.failure, bytes, fromUtf8(url));
            return false;
        }
        m_doc = std::move(parsed.doc);
        return true;
    } catch (const std::bad_alloc&) {
        m_doc.reset();
        return fail(XML_ERR_NO_MEMORY, "Not enough memory to load the document.");
    }
}

std::optional<XmlParseError> Libxml2Document::parseError() const {
    return m_error;
}

XmlElement Libxml2Document::documentElement() const {
    if (!m_doc) return {};
    return XmlElement{xmlDocGetRootElement(m_doc.get())};
}

Text Libxml2Document::baseName(XmlElement element) const {
    const xmlNode* node = nodeOf(element);
    if (node == nullptr || node->name == nullptr) return {};
    return fromUtf8(chars(node->name));
}

std::vector<XmlElement> Libxml2Document::selectChildren(XmlElement element, TextView name) const {
    std::vector<XmlElement> found;
    const xmlNode* parent = nodeOf(element);
    const std::string wanted = toUtf8(name);
    if (parent == nullptr || wanted.empty() || wanted.find('\0') != std::string::npos) return found;
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && child->ns == nullptr &&
            nameIs(child->name, wanted)) {
            found.push_back(XmlElement{child});
        }
    }
    return found;
}

std::optional<Text> Libxml2Document::attribute(XmlElement element, TextView name) const {
    const xmlNode* node = nodeOf(element);
    const std::string wanted = toUtf8(name);
    if (node == nullptr || node->type != XML_ELEMENT_NODE || wanted.empty() ||
        wanted.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
        if (attributeIs(attr, wanted)) return valueOf(attr);
    }
    return std::nullopt;
}

int32_t Libxml2Document::lineOf(XmlElement element) const {
    const xmlNode* node = nodeOf(element);
    if (node == nullptr) return 0;
    if (node->type == XML_ELEMENT_NODE && node->line == kLineFieldLimit && node->psvi != nullptr) {
        return toInt32(reinterpret_cast<std::intptr_t>(node->psvi));
    }
    return toInt32(xmlGetLineNo(node));
}

}  // namespace kelvarin::libxml2
