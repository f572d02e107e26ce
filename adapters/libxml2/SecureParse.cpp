// libxml2 2.9.14 has no per-context DTD ban, depth setting or error list, so this file adds them
// through the context's SAX handler: internalSubset refuses a DOCTYPE before any of its
// declarations is read (so no entity can expand and no external subset can load),
// startElementNs enforces the depth and the name and value limits as each element opens and
// moves its attributes out of the tree, the text, comment and processing-instruction handlers
// enforce the length limit, and serror keeps the first error.
#include "adapters/libxml2/SecureParse.h"

#include <libxml/SAX2.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "adapters/libxml2/NulCharacter.h"

namespace kelvarin::libxml2 {
namespace {

// No option loads or substitutes entities (NOENT, DTDLOAD, DTDATTR, DTDVALID, XINCLUDE).
// HUGE switches libxml2's own length limits off: they depend on where in the input a value
// lies (an attribute of a few hundred bytes more than 10 MB into a file fails its look-ahead
// limit) and differ between ASCII and other text, so the handlers below enforce ours instead.
// With no DTD there is no entity to expand, which HUGE's other check guards. NOBLANKS drops the
// white-space text between elements, which no query reads: a package's tree then has one node per
// element instead of two.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                              XML_PARSE_BIG_LINES | XML_PARSE_COMPACT | XML_PARSE_NOBLANKS |
                              XML_PARSE_HUGE;

void ignoreGenericError(void*, const char*, ...) {}

constexpr const char* kDoctypeMessage = "DTD is prohibited: the document has a DOCTYPE declaration";
constexpr const char* kDepthMessage = "Excessive depth in document: more than 256 nested elements";
constexpr const char* kNameMessage =
    "Excessive length in document: a name of more than 50,000 bytes";
constexpr const char* kValueMessage =
    "Excessive length in document: an attribute value of more than 10,000,000 bytes";
constexpr const char* kTextMessage =
    "Excessive length in document: a text of more than 10,000,000 bytes";
constexpr const char* kCommentMessage =
    "Excessive length in document: a comment of more than 10,000,000 bytes";
constexpr const char* kInstructionMessage =
    "Excessive length in document: a processing instruction of more than 10,000,000 bytes";
constexpr const char* kNulMessage = "Char 0x0 is not allowed anywhere in a document";

struct ParseState {
    std::optional<ParseFailure> failure;
    bool lostError = false;     // an error arrived but could not be recorded (out of memory)
    std::size_t textBytes = 0;  // of the text since the last tag
    std::unique_ptr<ElementInfoStore> elements = std::make_unique<ElementInfoStore>();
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

// libxml2 passes ctxt->userData, which xmlCtxtReadMemory leaves pointing at the context itself.
void onError(void* userData, xmlErrorPtr error) {
    if (userData == nullptr || error == nullptr || error->level < XML_ERR_ERROR)
        return;
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (error->code == XML_ERR_NAME_TOO_LONG) {
        // A name libxml2 stops at long before the handlers would see it.
        record(ctxt, XmlLoadStatus::LimitExceeded, XML_ERR_INTERNAL_ERROR, kNameMessage,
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
                       kMaxNameBytes, kNameMessage);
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
                         kValueMessage)) {
            return false;
        }
    }
    return true;
}

void onText(void* ctx, const xmlChar* text, int length) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    ParseState& state = stateOf(ctxt);
    state.textBytes += static_cast<std::size_t>(length);
    if (withinLimit(ctxt, state.textBytes, kMaxValueBytes, kTextMessage))
        xmlSAX2Characters(ctx, text, length);
}

void onCdata(void* ctx, const xmlChar* text, int length) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    ParseState& state = stateOf(ctxt);
    state.textBytes += static_cast<std::size_t>(length);
    if (withinLimit(ctxt, state.textBytes, kMaxValueBytes, kTextMessage))
        xmlSAX2CDataBlock(ctx, text, length);
}

void onComment(void* ctx, const xmlChar* text) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    const std::size_t length = strnlen(reinterpret_cast<const char*>(text), kMaxValueBytes + 1);
    if (withinLimit(ctxt, length, kMaxValueBytes, kCommentMessage))
        xmlSAX2Comment(ctx, text);
}

void onInstruction(void* ctx, const xmlChar* target, const xmlChar* data) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    if (!nameWithinLimit(ctxt, target))
        return;
    const std::size_t length =
        data != nullptr ? strnlen(reinterpret_cast<const char*>(data), kMaxValueBytes + 1) : 0;
    if (withinLimit(ctxt, length, kMaxValueBytes, kInstructionMessage))
        xmlSAX2ProcessingInstruction(ctx, target, data);
}

void onEndElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    stateOf(ctxt).textBytes = 0;
    xmlSAX2EndElementNs(ctx, localname, prefix, uri);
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
                                  kNulMessage,
                                  nul->line,
                                  nul->column,
                                  nul->offset,
                                  std::move(encoding)};
}

void onDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    recordHere(ctxt, XmlLoadStatus::Refused, XML_ERR_USER_STOP, kDoctypeMessage);
    xmlStopParser(ctxt);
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

// nameNr counts the open ancestors of the element being started. An element's line field stops
// at 65535 and 2.9.14 keeps the real line only for text nodes, so its ElementInfo keeps it.
void onStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri,
                    int namespaceCount, const xmlChar** namespaces, int attributeCount,
                    int defaultedCount, const xmlChar** attributes) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    if (ctxt->nameNr >= kMaxElementDepth) {
        recordHere(ctxt, XmlLoadStatus::LimitExceeded, XML_ERR_INTERNAL_ERROR, kDepthMessage);
        xmlStopParser(ctxt);
        return;
    }
    stateOf(ctxt).textBytes = 0;
    if (!startTagWithinLimits(ctxt, localname, prefix, namespaceCount, namespaces, attributeCount,
                              attributes)) {
        return;
    }
    const xmlNodePtr parent = ctxt->node;
    xmlSAX2StartElementNs(ctx, localname, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
    if (ctxt->node == nullptr || ctxt->node == parent)
        return;  // libxml2 already failed
    try {
        stateOf(ctxt).elements->take(ctxt->node, startTagOf(ctxt));
    } catch (...) {
        stateOf(ctxt).lostError = true;
        xmlStopParser(ctxt);
    }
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
    if (!ctxt || ctxt->sax == nullptr) {
        result.failure = ParseFailure{
            XmlLoadStatus::OutOfMemory, XML_ERR_NO_MEMORY, "Out of memory", 0, 0, -1, {}};
        return result;
    }
    ParseState state;
    ctxt->_private = &state;
    ctxt->sax->serror = onError;
    ctxt->sax->internalSubset = onDoctype;
    ctxt->sax->externalSubset = nullptr;
    ctxt->sax->startElementNs = onStartElement;
    ctxt->sax->endElementNs = onEndElement;
    ctxt->sax->characters = onText;
    ctxt->sax->cdataBlock = onCdata;
    ctxt->sax->comment = onComment;
    ctxt->sax->processingInstruction = onInstruction;

    const QuietGenericErrors quiet;
    XmlDocPtr doc(xmlCtxtReadMemory(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()),
                                    url.c_str(), nullptr, kParseOptions));
    if (state.failure) {
        result.failure = std::move(state.failure);
    } else if (state.lostError) {
        result.failure = ParseFailure{
            XmlLoadStatus::OutOfMemory, XML_ERR_NO_MEMORY, "Out of memory", 0, 0, -1, {}};
    } else if (!doc || !ctxt->wellFormed || !ctxt->nsWellFormed) {
        // libxml2 failed without telling the handler; keep its flag rather than the tree.
        const int code = ctxt->errNo != 0 ? ctxt->errNo : XML_ERR_INTERNAL_ERROR;
        result.failure = ParseFailure{
            XmlLoadStatus::NotWellFormed, code, "The document is not well-formed", 0, 0, -1, {}};
    } else {
        result.doc = std::move(doc);
        result.elements = std::move(state.elements);
    }
    ctxt->_private = nullptr;
    reportNulCharacter(bytes, result);
    return result;
}

}  // namespace kelvarin::libxml2
