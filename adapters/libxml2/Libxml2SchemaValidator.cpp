// Collects libxml2's structured errors of a schema compile and a validation.
#include "adapters/libxml2/Libxml2SchemaValidator.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <climits>
#include <memory>
#include <variant>

#include "adapters/libxml2/DocumentFile.h"
#include "adapters/libxml2/SecureParse.h"

namespace kelvarin::libxml2 {
namespace {

// Schema validation needs libxml2's own tree. No option loads or substitutes entities, and
// libxml2's own length limits stay on: this parse has no limits of ours.
constexpr int kTreeOptions =
    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;

// A message of libxml2 in one line: the trailing line break goes, inner ones become blanks.
Text oneLine(const char* message) {
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    for (char& c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return fromUtf8(text);
}

void collect(void* faults, xmlErrorPtr error) {
    // Warnings are dropped. The same handler serves the schema compile and the validation, so one
    // list takes the faults of both.
    if (!error || error->level < XML_ERR_ERROR)
        return;
    static_cast<std::vector<SchemaFault>*>(faults)->push_back(
        {error->line, oneLine(error->message)});
}

struct FreeSchemaParser {
    void operator()(xmlSchemaParserCtxtPtr p) const { xmlSchemaFreeParserCtxt(p); }
};
struct FreeSchema {
    void operator()(xmlSchemaPtr p) const { xmlSchemaFree(p); }
};
struct FreeValidator {
    void operator()(xmlSchemaValidCtxtPtr p) const { xmlSchemaFreeValidCtxt(p); }
};
struct FreeDocument {
    void operator()(xmlDocPtr p) const { xmlFreeDoc(p); }
};

}  // namespace

std::vector<SchemaFault> Libxml2SchemaValidator::validate(const Text& path,
                                                          std::string_view schema) {
    initialiseLibxml2();
    const QuietGenericErrors quiet;
    std::vector<SchemaFault> faults;
    // libxml2 takes the length as an int, so a larger size would not survive the cast.
    if (schema.size() > static_cast<std::size_t>(INT_MAX))
        return {{0, u"the schema is too large"}};
    const std::unique_ptr<xmlSchemaParserCtxt, FreeSchemaParser> parser(
        xmlSchemaNewMemParserCtxt(schema.data(), static_cast<int>(schema.size())));
    if (!parser)
        return {{0, u"the schema could not be read"}};
    xmlSchemaSetParserStructuredErrors(parser.get(), &collect, &faults);
    const std::unique_ptr<xmlSchema, FreeSchema> compiled(xmlSchemaParse(parser.get()));
    if (!compiled) {
        if (faults.empty())
            faults.push_back({0, u"the schema does not compile"});
        return faults;
    }

    const std::string file = toUtf8(path);
    const auto bytes = readDocumentFile(file);
    if (const auto* failure = std::get_if<FileFailure>(&bytes))
        return {{0, fromUtf8(failure->reason)}};
    const std::string& text = std::get<std::string>(bytes);
    if (text.size() > static_cast<std::size_t>(INT_MAX))
        return {{0, u"the document is too large"}};
    const std::unique_ptr<xmlDoc, FreeDocument> document(xmlReadMemory(
        text.data(), static_cast<int>(text.size()), fileUrl(file).c_str(), nullptr, kTreeOptions));
    // Without a recovery option xmlReadMemory gives null for a malformed document. kTreeOptions
    // silences its messages, so this fixed text is the only report.
    if (!document)
        return {{0, u"the document is not well-formed"}};
    // A DOCTYPE leaves a subset on the document even when it declares nothing, so the test does
    // not depend on its content.
    if (document->intSubset || document->extSubset)
        return {{0, u"the document has a DOCTYPE, which is not read"}};

    // The validator uses both the schema and the document. Locals are destroyed in reverse order,
    // so it is declared after them to be freed first.
    const std::unique_ptr<xmlSchemaValidCtxt, FreeValidator> validator(
        xmlSchemaNewValidCtxt(compiled.get()));
    if (!validator)
        return {{0, u"the schema validator could not be created"}};
    xmlSchemaSetValidStructuredErrors(validator.get(), &collect, &faults);
    // The result is 0 for a valid document, positive for an invalid one, whose faults collect has
    // already gathered, and negative when the validator itself failed. A failure that reported
    // nothing needs an entry here, or the empty list would pass for a valid document.
    if (xmlSchemaValidateDoc(validator.get(), document.get()) < 0 && faults.empty())
        faults.push_back({0, u"the validation failed"});
    return faults;
}

}  // namespace kelvarin::libxml2
