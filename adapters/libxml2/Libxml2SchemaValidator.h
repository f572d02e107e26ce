// XML Schema validation with libxml2's validator, under the document rules of the DOM.
#pragma once

#include "platform/XmlSchema.h"

namespace kelvarin::libxml2 {

// The document is read by our own file reader and parsed with no network, no DTD load and no
// entity substitution; one with a DOCTYPE is refused, as the DOM refuses it.
class Libxml2SchemaValidator final : public XmlSchemaValidator {
  public:
    std::vector<SchemaFault> validate(const Text& path, std::string_view schema) override;
};

}  // namespace kelvarin::libxml2
