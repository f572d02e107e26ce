// Validation of a document against an XML Schema, every fault in one pass.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "automation/Text.h"

namespace kelvarin {

struct SchemaFault {
    int32_t line = 0;  // 0 when the fault is not at a line (an unreadable file)
    Text message;      // one line
};

class XmlSchemaValidator {
  public:
    virtual ~XmlSchemaValidator() = default;
    // Every fault of the document file at path against the schema given as its text, in
    // document order; none when it is valid. A file that cannot be read or parsed, or a
    // schema that does not compile, is one fault. Never throws.
    virtual std::vector<SchemaFault> validate(const Text& path, std::string_view schema) = 0;
};

}  // namespace kelvarin
