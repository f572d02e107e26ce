// The XML DOM as the package reader uses it: load a file, walk direct children, read attributes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "automation/Text.h"

namespace kelvarin {

// A non-owning handle to an element of one XmlDocument; a default handle is "no element".
struct XmlElement {
    const void* node = nullptr;
    explicit operator bool() const noexcept { return node != nullptr; }
    friend bool operator==(XmlElement, XmlElement) = default;
};

// The fields of a parse failure; the values are the parser's own.
struct XmlParseError {
    int32_t errorCode = 0;
    Text reason;
    int32_t line = 0;
    int32_t linepos = 0;
    int32_t filepos = 0;
    Text srcText;
    Text url;
};

// Contract: no validation, no network, no external entities or DTD, no entity substitution; a
// document with a DOCTYPE fails to load. Handles stay valid while the document lives.
class XmlDocument {
  public:
    virtual ~XmlDocument() = default;
    // Reads and parses the file. False on any failure, parseError() then tells why.
    virtual bool load(const Text& path) = 0;
    // Present after a failed load.
    virtual std::optional<XmlParseError> parseError() const = 0;
    virtual XmlElement documentElement() const = 0;
    // Local name, without any namespace prefix.
    virtual Text baseName(XmlElement element) const = 0;
    // The XPath "./NAME": direct element children named NAME that lie in no namespace.
    virtual std::vector<XmlElement> selectChildren(XmlElement element, TextView name) const = 0;
    // The attribute's value by exact name, or nullopt when absent.
    virtual std::optional<Text> attribute(XmlElement element, TextView name) const = 0;
    // Source line of the element's start tag (1-based), 0 when unknown.
    virtual int32_t lineOf(XmlElement element) const = 0;
};

class XmlDomFactory {
  public:
    virtual ~XmlDomFactory() = default;
    // A configured, empty document. Raises an AutomationError when none can be made.
    virtual std::unique_ptr<XmlDocument> createDocument() = 0;
};

}  // namespace kelvarin
