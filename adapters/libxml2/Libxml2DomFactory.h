// The XML DOM factory of the Linux build: libxml2 documents with the package reader's rules.
#pragma once

#include "platform/XmlDom.h"

namespace kelvarin::libxml2 {

// Each document parses with its own parser context, so documents may live on different threads.
class Libxml2DomFactory final : public XmlDomFactory {
  public:
    std::unique_ptr<XmlDocument> createDocument() override;
};

}  // namespace kelvarin::libxml2
