// XmlDocument on our compact tree: loads through readDocumentFile and parseSecurely, answers the
// reader's queries from the tree.
#pragma once

#include <array>
#include <memory>

#include "adapters/libxml2/SecureParse.h"
#include "platform/XmlDom.h"

namespace kelvarin::libxml2 {

// A failed load's status: FileUnreadable for file faults, LimitExceeded for a file, a nesting or
// a length beyond the limits, Refused for a DOCTYPE, OutOfMemory, and NotWellFormed for every
// other parse error. Its fields:
// - errorCode: libxml2's own code (xmlParserErrors, XML_IO_* for file faults), not an HRESULT;
// - reason: libxml2's message without its trailing newline (its first kMaxReasonBytes bytes), or
//   this adapter's own text;
// - line, linepos: libxml2's line and column (characters, 1-based); 0 for file faults;
// - filepos: bytes from the start of the file (a byte order mark included), not characters;
// - srcText: the source line at filepos (see sourceLineText), empty for file faults;
// - url: the file's "file://" URL (see fileUrl), also for file faults.
// Attributes are matched by qualified name: "NAME" finds only an unprefixed attribute, "p:NAME"
// the one written with that prefix; namespace declarations are not attributes here.
// Lines count line feeds, as libxml2 does (a lone carriage return ends no line).
inline constexpr std::size_t kMaxReasonBytes = 1024;

class Libxml2Document final : public XmlDocument {
  public:
    Libxml2Document();

    XmlLoadResult load(const Text& path) override;
    XmlElement documentElement() const override;
    Text baseName(XmlElement element) const override;
    std::vector<XmlElement> selectChildren(XmlElement element, TextView name) const override;
    std::size_t selectChildrenInto(XmlElement element, TextView name,
                                   std::span<XmlElement> first) const override;
    std::optional<Text> attribute(XmlElement element, TextView name) const override;
    std::optional<std::size_t> attributeInto(XmlElement element, TextView name,
                                             std::span<char16_t> buffer) const override;
    XmlName resolveName(TextView name) const override;
    std::optional<Text> resolvedAttribute(XmlElement element, const XmlName& name) const override;
    std::optional<std::size_t> resolvedAttributeInto(XmlElement element, const XmlName& name,
                                                     std::span<char16_t> buffer) const override;
    int32_t lineOf(XmlElement element) const override;
    int32_t lineOfAttribute(XmlElement element, TextView name) const override;
    std::vector<XmlElement> childElements(XmlElement element) const override;
    std::vector<Text> attributeNames(XmlElement element) const override;

  private:
    // A name asked for, as the tree's interned strings; local is null when no name of the
    // document matches it.
    struct InternedName {
        Text asked;
        const xmlChar* prefix = nullptr;
        const xmlChar* local = nullptr;
    };
    const InternedName& interned(TextView name) const;
    const CompactAttribute* find(XmlElement element, TextView name) const;
    const CompactAttribute* find(XmlElement element, const XmlName& name) const;
    // visit(child) for each direct child that selectChildren finds, in document order.
    template <class Visit>
    void forEachChildNamed(XmlElement element, TextView name, Visit visit) const;

    std::unique_ptr<CompactTree> m_tree;
    // The reader asks for the same few names again and again: each is remembered in a slot
    // chosen by its length and its first and last characters.
    mutable std::array<InternedName, 64> m_names;
};

}  // namespace kelvarin::libxml2
