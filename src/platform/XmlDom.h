// The XML DOM as the package reader uses it: load a file, walk direct children, read attributes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "automation/Text.h"

namespace kelvarin {

// A non-owning handle to an element of one XmlDocument; a default handle is "no element".
struct XmlElement {
    const void* node = nullptr;
    explicit operator bool() const noexcept { return node != nullptr; }
    friend bool operator==(XmlElement, XmlElement) = default;
};

// The fields of a failed load. errorCode is the parser's own number, kept only for the message
// that shows it; code deciding what to do reads XmlLoadStatus instead, which means the same on
// every platform.
struct XmlParseError {
    int32_t errorCode = 0;
    Text reason;
    int32_t line = 0;
    int32_t linepos = 0;
    int32_t filepos = 0;
    Text srcText;
    Text url;
};

// Why a load ended, in words every DOM adapter can map its parser's outcomes onto.
enum class XmlLoadStatus {
    Loaded,
    FileUnreadable,  // missing, not a regular file, no permission, a read failed
    Refused,         // against the contract below, well-formed or not (a DOCTYPE)
    NotWellFormed,   // the bytes are not a well-formed document
    LimitExceeded,   // beyond a documented size, length or depth limit
    OutOfMemory,     // the parser ran out of memory: the input may be fine
};

// The outcome of one load: a status and, unless it is Loaded, the fields that describe the
// failure.
struct [[nodiscard]] XmlLoadResult {
    XmlLoadStatus status = XmlLoadStatus::Loaded;
    XmlParseError error;

    bool loaded() const noexcept { return status == XmlLoadStatus::Loaded; }
};

// A name resolved once against a loaded document, for names asked for again and again; valid
// until the document loads again. local and prefix are the adapter's own when resolved is set
// (a null local then matches nothing); otherwise lookups go by text.
struct XmlName {
    TextView text;
    const void* local = nullptr;
    const void* prefix = nullptr;
    bool resolved = false;
};

// Contract: no validation, no network, no external entities or DTD, no entity substitution; a
// document with a DOCTYPE fails to load. Handles stay valid while the document lives.
class XmlDocument {
  public:
    virtual ~XmlDocument() = default;
    // Reads and parses the file, replacing what an earlier load left; after a failure the
    // document has no element.
    [[nodiscard]] virtual XmlLoadResult load(const Text& path) = 0;
    virtual XmlElement documentElement() const = 0;
    // Local name, without any namespace prefix.
    virtual Text baseName(XmlElement element) const = 0;
    // The XPath "./NAME": direct element children named NAME that lie in no namespace.
    virtual std::vector<XmlElement> selectChildren(XmlElement element, TextView name) const = 0;
    // How many children selectChildren finds, the first of them written to `first` (as many as
    // fit): for a reader that expects one or two, without a list. This one goes through
    // selectChildren(); an adapter that can counts in place.
    virtual std::size_t selectChildrenInto(XmlElement element, TextView name,
                                           std::span<XmlElement> first) const {
        const std::vector<XmlElement> all = selectChildren(element, name);
        std::copy_n(all.begin(), std::min(all.size(), first.size()), first.begin());
        return all.size();
    }
    // The attribute's value by exact name, or nullopt when absent.
    virtual std::optional<Text> attribute(XmlElement element, TextView name) const = 0;
    // The same value's length in code units, or nullopt when absent, with its units written to
    // buffer when they fit: short values read again and again (numbers, flags) need no text
    // built. This one goes through attribute(); an adapter that can reads the value in place.
    virtual std::optional<std::size_t> attributeInto(XmlElement element, TextView name,
                                                     std::span<char16_t> buffer) const {
        const std::optional<Text> value = attribute(element, name);
        if (!value)
            return std::nullopt;
        if (value->size() <= buffer.size())
            value->copy(buffer.data(), value->size());
        return value->size();
    }
    // The name for the resolved lookups below, which find what attribute() and attributeInto()
    // find by text. This one resolves nothing; an adapter that can looks the name up once here.
    virtual XmlName resolveName(TextView name) const { return XmlName{name}; }
    virtual std::optional<Text> resolvedAttribute(XmlElement element, const XmlName& name) const {
        return attribute(element, name.text);
    }
    virtual std::optional<std::size_t> resolvedAttributeInto(XmlElement element,
                                                             const XmlName& name,
                                                             std::span<char16_t> buffer) const {
        return attributeInto(element, name.text, buffer);
    }
    // Source line (1-based) where the element's start tag begins, 0 when unknown.
    virtual int32_t lineOf(XmlElement element) const = 0;
    // Source line (1-based) of the attribute's name, found by exact name as attribute() finds
    // it; 0 when the element has no such attribute or the line is unknown.
    virtual int32_t lineOfAttribute(XmlElement element, TextView name) const = 0;
    // Every direct element child in no namespace, in document order: what selectChildren picks
    // from, for tools that report the names it would not find.
    virtual std::vector<XmlElement> childElements(XmlElement element) const = 0;
    // The element's attribute names in document order, each as attribute() matches it
    // ("NAME", or "p:NAME" for a prefixed one); namespace declarations are not among them.
    virtual std::vector<Text> attributeNames(XmlElement element) const = 0;
};

class XmlDomFactory {
  public:
    virtual ~XmlDomFactory() = default;
    // A configured, empty document. Raises an AutomationError when none can be made.
    virtual std::unique_ptr<XmlDocument> createDocument() = 0;
};

}  // namespace kelvarin
