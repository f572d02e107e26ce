// Creating documents; the libxml2 set-up happens once per process in the document's constructor.
#include "adapters/libxml2/Libxml2DomFactory.h"

#include "adapters/libxml2/Libxml2Document.h"

namespace kelvarin::libxml2 {

std::unique_ptr<XmlDocument> Libxml2DomFactory::createDocument() {
    return std::make_unique<Libxml2Document>();
}

}  // namespace kelvarin::libxml2
