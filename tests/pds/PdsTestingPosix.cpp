// The real XML services of the Linux build: the libxml2 DOM.
#include "adapters/libxml2/Libxml2DomFactory.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {

std::shared_ptr<XmlDomFactory> platformXmlDom() {
    return std::make_shared<libxml2::Libxml2DomFactory>();
}

}  // namespace kelvarin::test
