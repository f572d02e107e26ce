// XmlDocument on a libxml2 tree: loads through readDocumentFile and parseSecurely, answers the
// reader's queries straight from the tree.
#pragma once

#include <optional>

#include "adapters/libxml2/SecureParse.h"
#include "platform/XmlDom.h"

namespace kelvarin::libxml2 {

// A failed load's status: FileUnreadable for file faults, LimitExceeded for a file or nesting
// beyond the limits, Refused for a DOCTYPE, OutOfMemory, and NotWellFormed for every other
// parse error. Its fields:
// - errorCode: libxml2's own code (xmlParserErrors, XML_IO_* for file faults), not an HRESULT;
// - reason: libxml2's message without its trailing newline, or this adapter's own text;
// - line, linepos: libxml2's line and column (characters, 1-based); 0 for file faults;
// - filepos: bytes from the start of the file (a byte order mark included), not characters;
// - srcText: the source line at filepos (see sourceLineText), empty for file faults;
// - url: the file's "file://" URL (see fileUrl), also for file faults.
// Attributes are matched by qualified name: "NAME" finds only an unprefixed attribute, "p:NAME"
// the one written with that prefix; namespace declarations are not attributes here.
// Lines count line feeds, as libxml2 does (a lone carriage return ends no line).
class Libxml2Document final : public XmlDocument {
  public:
    Libxml2Document();

    XmlLoadResult load(const Text& path) override;
    XmlElement documentElement() const override;
    Text baseName(XmlElement element) const override;
    std::vector<XmlElement> selectChildren(XmlElement element, TextView name) const override;
    std::optional<Text> attribute(XmlElement element, TextView name) const override;
    int32_t lineOf(XmlElement element) const override;
    int32_t lineOfAttribute(XmlElement element, TextView name) const override;
    std::vector<XmlElement> childElements(XmlElement element) const override;
    std::vector<Text> attributeNames(XmlElement element) const override;

  private:
    XmlDocPtr m_doc;
    std::unique_ptr<ElementInfoStore> m_elements;  // the attributes and long lines of m_doc
};

}  // namespace kelvarin::libxml2
