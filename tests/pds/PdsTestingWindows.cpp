// The real XML services of the Windows build: the MSXML 6 DOM (COM is initialised by the
// suite's main).
#include "adapters/windows/MsxmlDocument.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {

std::shared_ptr<XmlDomFactory> platformXmlDom() {
    return std::make_shared<windows::MsxmlDomFactory>();
}

}  // namespace kelvarin::test
