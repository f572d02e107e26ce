// libxml2 2.9.14 has no per-context DTD ban, depth setting or error list, so this file adds them
// through the context's SAX handler: internalSubset refuses a DOCTYPE before any of its
// declarations is read (so no entity can expand and no external subset can load),
// startElementNs enforces the depth and the name and value limits as each element opens and
// adds it to our tree, the text, comment and processing-instruction handlers enforce the length
// limit, and serror keeps the first error. Every other handler of libxml2's own tree builder is
// switched off: nothing reads text, comments or processing instructions.
#include "adapters/libxml2/SecureParse.h"

#include <libxml/SAX2.h>
#include <libxml/globals.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/XmlLimits.h"

namespace kelvarin::libxml2 {
namespace {

static_assert(XML_ERR_INTERNAL_ERROR == kXmlCodeLimit &&
              XML_ERR_INVALID_CHAR == kXmlCodeInvalidCharacter);

void ignoreGenericError(void*, const char*, ...) {}

constexpr const char* kDoctypeMessage = "DTD is prohibited: the document has a DOCTYPE declaration";

struct ParseState {
    explicit ParseState(xmlDict* dict) : tree(std::make_unique<CompactTree>(dict)) {}

    std::optional<ParseFailure> failure;
    bool lostError = false;     // an error arrived but could not be recorded (out of memory)
    std::size_t textBytes = 0;  // of the text since the last tag
    std::unique_ptr<CompactTree> tree;
    std::unordered_set<std::string> xmlIds;  // the values of xml:id so far
};

struct FreeParserCtxt {
    void operator()(xmlParserCtxt* ctxt) const noexcept { xmlFreeParserCtxt(ctxt); }
};

ParseState& stateOf(xmlParserCtxtPtr ctxt) {
    return *static_cast<ParseState*>(ctxt->_private);
}

std::string decoderName(xmlParserCtxtPtr ctxt) {
    const xmlParserInputPtr input = ctxt->input;
    if (input == nullptr || input->buf == nullptr || input->buf->encoder == nullptr ||
        input->buf->encoder->name == nullptr) {
        return {};
    }
    return input->buf->encoder->name;
}

// What a libxml2 error code means to the caller.
XmlLoadStatus statusOf(int code) {
    return code == XML_ERR_NO_MEMORY ? XmlLoadStatus::OutOfMemory : XmlLoadStatus::NotWellFormed;
}

// Called from C frames: nothing may escape.
void record(xmlParserCtxtPtr ctxt, XmlLoadStatus status, int code, const char* message, int line,
            int column) noexcept {
    ParseState& state = stateOf(ctxt);
    if (state.failure || state.lostError)
        return;
    try {
        state.failure = ParseFailure{status,
                                     code,
                                     message != nullptr ? message : "",
                                     line,
                                     column,
                                     xmlByteConsumed(ctxt),
                                     decoderName(ctxt)};
    } catch (...) {
        state.lostError = true;
        xmlStopParser(ctxt);
    }
}

void recordHere(xmlParserCtxtPtr ctxt, XmlLoadStatus status, int code,
                const char* message) noexcept {
    const xmlParserInputPtr input = ctxt->input;
    record(ctxt, status, code, message, input != nullptr ? input->line : 0,
           input != nullptr ? input->col : 0);
}

void lose(xmlParserCtxtPtr ctxt) noexcept {
    stateOf(ctxt).lostError = true;
    xmlStopParser(ctxt);
}

// libxml2 passes ctxt->userData, which xmlCtxtReadMemory leaves pointing at the context itself.
void onError(void* userData, xmlErrorPtr error) {
    if (userData == nullptr || error == nullptr || error->level < XML_ERR_ERROR)
        return;
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (error->code == XML_ERR_NAME_TOO_LONG) {
        // A name libxml2 stops at long before the handlers would see it.
        record(ctxt, XmlLoadStatus::LimitExceeded, XML_ERR_INTERNAL_ERROR, xml_reason::kName,
               error->line, error->int2);
        return;
    }
    record(ctxt, statusOf(error->code), error->code, error->message, error->line, error->int2);
}

// Stops the parse at a limit; false when one was passed.
bool withinLimit(xmlParserCtxtPtr ctxt, std::size_t bytes, std::size_t limit,
                 const char* message) noexcept {
    if (bytes <= limit)
        return true;
    recordHere(ctxt, XmlLoadStatus::LimitExceeded, XML_ERR_INTERNAL_ERROR, message);
    xmlStopParser(ctxt);
    return false;
}

bool nameWithinLimit(xmlParserCtxtPtr ctxt, const xmlChar* name) noexcept {
    return name == nullptr ||
           withinLimit(ctxt, strnlen(reinterpret_cast<const char*>(name), kMaxNameBytes + 1),
                       kMaxNameBytes, xml_reason::kName);
}

// The parser hands an attribute's "&" on as "&#38;" (it leaves entities to the tree builder), so
// the value's length as read counts each of them once.
std::size_t decodedLength(const xmlChar* value, const xmlChar* end) {
    std::size_t length = static_cast<std::size_t>(end - value);
    const std::string_view text(reinterpret_cast<const char*>(value), length);
    for (std::size_t at = text.find("&#38;"); at != std::string_view::npos;
         at = text.find("&#38;", at + 5)) {
        length -= 4;
    }
    return length;
}

// Names, prefixes and values of one start tag; attributes come as (localname, prefix, URI,
// value, end) and namespaces as (prefix, URI).
bool startTagWithinLimits(xmlParserCtxtPtr ctxt, const xmlChar* localname, const xmlChar* prefix,
                          int namespaceCount, const xmlChar** namespaces, int attributeCount,
                          const xmlChar** attributes) noexcept {
    if (!nameWithinLimit(ctxt, localname) || !nameWithinLimit(ctxt, prefix))
        return false;
    for (int i = 0; i < namespaceCount; ++i) {
        if (!nameWithinLimit(ctxt, namespaces[static_cast<std::ptrdiff_t>(2) * i]))
            return false;
    }
    for (int i = 0; i < attributeCount; ++i) {
        const xmlChar** attribute = attributes + static_cast<std::ptrdiff_t>(5) * i;
        if (!nameWithinLimit(ctxt, attribute[0]) || !nameWithinLimit(ctxt, attribute[1]))
            return false;
        const auto rawLength = static_cast<std::size_t>(attribute[4] - attribute[3]);
        if (rawLength > kMaxValueBytes &&
            !withinLimit(ctxt, decodedLength(attribute[3], attribute[4]), kMaxValueBytes,
                         xml_reason::kAttributeValue)) {
            return false;
        }
    }
    return true;
}

// libxml2's tree builder checks xml:id, the one ID a document without a DTD can declare: its
// value must be an NCName and unique. An empty value it never registers.
void checkXmlIds(xmlParserCtxtPtr ctxt, const CompactElement& element) {
    ParseState& state = stateOf(ctxt);
    for (uint32_t i = 0; i < element.attributeCount; ++i) {
        const CompactAttribute& attr = element.attributes[i];
        if (attr.prefix != ctxt->str_xml ||
            std::strcmp(reinterpret_cast<const char*>(attr.name), "id") != 0 || attr.length == 0) {
            continue;
        }
        const auto* value = reinterpret_cast<const xmlChar*>(attr.value);
        if (xmlValidateNCName(value, 1) != 0) {
            const std::string message =
                "xml:id : attribute value " + std::string(attr.value) + " is not an NCName\n";
            recordHere(ctxt, XmlLoadStatus::NotWellFormed, XML_DTD_XMLID_VALUE, message.c_str());
        }
        if (!state.xmlIds.insert(std::string(attr.value, attr.length)).second) {
            const std::string message = "ID " + std::string(attr.value) + " already defined\n";
            recordHere(ctxt, XmlLoadStatus::NotWellFormed, XML_DTD_ID_REDEFINED, message.c_str());
        }
    }
}

// The parser stands at the end of the start tag, whose text is still in its input buffer.
StartTag startTagOf(xmlParserCtxtPtr ctxt) {
    const xmlParserInputPtr input = ctxt->input;
    if (input == nullptr || input->base == nullptr || input->cur == nullptr)
        return {};
    const auto* base = reinterpret_cast<const char*>(input->base);
    const auto end = static_cast<std::size_t>(input->cur - input->base);
    return StartTag::endingAt(std::string_view(base, end), end, input->line);
}

// nameNr counts the open ancestors of the element being started.
void onStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri,
                    int namespaceCount, const xmlChar** namespaces, int attributeCount, int,
                    const xmlChar** attributes) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    if (ctxt->nameNr >= kMaxElementDepth) {
        recordHere(ctxt, XmlLoadStatus::LimitExceeded, XML_ERR_INTERNAL_ERROR, xml_reason::kDepth);
        xmlStopParser(ctxt);
        return;
    }
    ParseState& state = stateOf(ctxt);
    state.textBytes = 0;
    if (!startTagWithinLimits(ctxt, localname, prefix, namespaceCount, namespaces, attributeCount,
                              attributes)) {
        return;
    }
    try {
        const CompactElement& element = state.tree->open(localname, uri != nullptr, attributes,
                                                         attributeCount, startTagOf(ctxt));
        checkXmlIds(ctxt, element);
    } catch (...) {
        lose(ctxt);
    }
}

void onEndElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    ParseState& state = stateOf(static_cast<xmlParserCtxtPtr>(ctx));
    state.textBytes = 0;
    state.tree->close();
}

// CDATA sections and white space count as text too.
void onText(void* ctx, const xmlChar*, int length) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    ParseState& state = stateOf(ctxt);
    state.textBytes += static_cast<std::size_t>(length);
    withinLimit(ctxt, state.textBytes, kMaxValueBytes, xml_reason::kText);
}

void onComment(void* ctx, const xmlChar* text) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    const std::size_t length = strnlen(reinterpret_cast<const char*>(text), kMaxValueBytes + 1);
    withinLimit(ctxt, length, kMaxValueBytes, xml_reason::kComment);
}

void onInstruction(void* ctx, const xmlChar* target, const xmlChar* data) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    if (!nameWithinLimit(ctxt, target))
        return;
    const std::size_t length =
        data != nullptr ? strnlen(reinterpret_cast<const char*>(data), kMaxValueBytes + 1) : 0;
    withinLimit(ctxt, length, kMaxValueBytes, xml_reason::kInstruction);
}

void onDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    recordHere(ctxt, XmlLoadStatus::Refused, XML_ERR_USER_STOP, kDoctypeMessage);
    xmlStopParser(ctxt);
}

// Only the handlers above: libxml2 builds no document, and an entity reference, which a
// document without a DTD can only hold as an error, reaches no handler.
void installHandlers(xmlSAXHandler& sax) {
    sax.serror = onError;
    sax.internalSubset = onDoctype;
    sax.externalSubset = nullptr;
    sax.startDocument = nullptr;
    sax.endDocument = nullptr;
    sax.startElementNs = onStartElement;
    sax.endElementNs = onEndElement;
    // NOBLANKS sets ignorableWhitespace to libxml2's own, which does nothing; without a node
    // to attach to, the parser hands every white space on as characters.
    sax.characters = onText;
    sax.cdataBlock = onText;
    sax.comment = onComment;
    sax.processingInstruction = onInstruction;
    sax.reference = nullptr;
    sax.setDocumentLocator = nullptr;
}

ParseFailure outOfMemory() {
    return {XmlLoadStatus::OutOfMemory, XML_ERR_NO_MEMORY, "Out of memory", 0, 0, -1, {}};
}

// A NUL ends 8-bit input for libxml2, so the parse either stops at it or, when what came before
// was a whole document, succeeds. An error before the NUL is still the first one.
void reportNulCharacter(std::string_view bytes, ParseResult& result) {
    const std::optional<NulPosition> nul = findNulCharacter(bytes);
    if (!nul)
        return;
    if (result.failure && result.failure->offset >= 0 && result.failure->offset < nul->offset)
        return;
    std::string encoding = result.failure ? result.failure->encoding : std::string();
    result = ParseResult{};
    result.failure = ParseFailure{XmlLoadStatus::NotWellFormed,
                                  XML_ERR_INVALID_CHAR,
                                  xml_reason::kNul,
                                  nul->line,
                                  nul->column,
                                  nul->offset,
                                  std::move(encoding)};
}

// A document in UTF-16 or UTF-32 that ends inside a code unit loads without that piece with
// libxml2, so a file cut short would pass as whole. It comes last in the file, so any error that
// libxml2 or the NUL check found comes first.
void reportTruncatedCharacter(std::string_view bytes, ParseResult& result) {
    if (result.failure)
        return;
    const std::optional<TruncatedCharacter> cut = findTruncatedCharacter(bytes);
    if (!cut)
        return;
    result = ParseResult{};
    result.failure = ParseFailure{XmlLoadStatus::NotWellFormed,
                                  XML_ERR_INVALID_CHAR,
                                  truncatedCharacterReason(*cut),
                                  cut->position.line,
                                  cut->position.column,
                                  cut->position.offset,
                                  cut->encoding};
}

}  // namespace

QuietGenericErrors::QuietGenericErrors()
    : m_handler(xmlGenericError), m_context(xmlGenericErrorContext) {
    xmlSetGenericErrorFunc(nullptr, &ignoreGenericError);
}

QuietGenericErrors::~QuietGenericErrors() {
    xmlSetGenericErrorFunc(m_context, m_handler);
}

void initialiseLibxml2() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

ParseResult parseSecurely(std::string_view bytes, const std::string& url) {
    initialiseLibxml2();
    ParseResult result;
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        result.failure = ParseFailure{XmlLoadStatus::LimitExceeded,
                                      XML_ERR_INTERNAL_ERROR,
                                      "Document too large to parse",
                                      0,
                                      0,
                                      -1,
                                      {}};
        return result;
    }
    std::unique_ptr<xmlParserCtxt, FreeParserCtxt> ctxt(xmlNewParserCtxt());
    if (!ctxt || ctxt->sax == nullptr || ctxt->dict == nullptr) {
        result.failure = outOfMemory();
        return result;
    }
    ParseState state(ctxt->dict);
    ctxt->_private = &state;
    installHandlers(*ctxt->sax);

    const QuietGenericErrors quiet;
    xmlDoc* doc = xmlCtxtReadMemory(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()),
                                    url.c_str(), nullptr, kParseOptions);
    if (doc != nullptr)
        xmlFreeDoc(doc);  // none is built; kept for safety should a handler make one
    if (state.failure) {
        result.failure = std::move(state.failure);
    } else if (state.lostError) {
        result.failure = outOfMemory();
    } else if (!ctxt->wellFormed || !ctxt->nsWellFormed || state.tree->root() == nullptr) {
        // libxml2 failed without telling the handler; keep its flag rather than the tree.
        const int code = ctxt->errNo != 0 ? ctxt->errNo : XML_ERR_INTERNAL_ERROR;
        result.failure = ParseFailure{
            XmlLoadStatus::NotWellFormed, code, "The document is not well-formed", 0, 0, -1, {}};
    } else {
        result.tree = std::move(state.tree);
    }
    ctxt->_private = nullptr;
    reportNulCharacter(bytes, result);
    reportTruncatedCharacter(bytes, result);
    return result;
}

}  // namespace kelvarin::libxml2
