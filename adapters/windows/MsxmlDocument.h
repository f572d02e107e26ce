// The platform's MSXML 6 DOM (Msxml2.DOMDocument.6.0) behind the core's XmlDocument.
#pragma once

#include <memory>
#include <vector>

#include "adapters/windows/ComRef.h"
#include "platform/XmlDom.h"

struct IXMLDOMDocument2;
struct IXMLDOMNode;

namespace kelvarin::windows {

// Synchronous loads without validation, external resolution or DTDs (a DOCTYPE is refused even
// where the parser would take it), under the document limits of platform/XmlLimits.h: the file
// is read here, its size checked before reading and a NUL looked for in its bytes, the DOM loads
// from those bytes, and depth and lengths are checked on the loaded document. Element handles are
// the DOM's nodes, held until the next load or the document's end. MSXML keeps no source lines, so
// lineOf and lineOfAttribute answer 0. Made and used on one thread with COM initialised.
class MsxmlDocument final : public XmlDocument {
  public:
    // Raises error 429 when the DOM class cannot be created or configured.
    MsxmlDocument();
    ~MsxmlDocument() override;
    MsxmlDocument(const MsxmlDocument&) = delete;
    MsxmlDocument& operator=(const MsxmlDocument&) = delete;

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
    XmlElement keep(ComRef<IXMLDOMNode> node) const;
    void releaseNodes() noexcept;

    ComRef<IXMLDOMDocument2> m_document;
    bool m_loaded = false;
    mutable std::vector<ComRef<IXMLDOMNode>> m_nodes;
};

class MsxmlDomFactory final : public XmlDomFactory {
  public:
    std::unique_ptr<XmlDocument> createDocument() override;
};

}  // namespace kelvarin::windows
