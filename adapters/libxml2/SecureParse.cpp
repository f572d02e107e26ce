// libxml2 2.9.14 has no per-context DTD ban, depth setting or error list, so this file adds them
// through the context's SAX handler: internalSubset refuses a DOCTYPE before any of its
// declarations is read (so no entity can expand and no external subset can load),
// startElementNs enforces the depth as each element opens and moves its attributes out of the
// tree, and serror keeps the first error.
#include "adapters/libxml2/SecureParse.h"

#include <libxml/SAX2.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstdint>
#include <mutex>

namespace kelvarin::libxml2 {
namespace {

// No option loads or substitutes entities (NOENT, DTDLOAD, DTDATTR, DTDVALID, XINCLUDE) and
// HUGE stays off, so libxml2 keeps its own limits (10,000,000-byte attribute values and names).
// NOBLANKS drops the white-space text between elements, which no query reads: a package's tree
// then has one node per element instead of two.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                              XML_PARSE_BIG_LINES | XML_PARSE_COMPACT | XML_PARSE_NOBLANKS;

void ignoreGenericError(void*, const char*, ...) {}

constexpr const char* kDoctypeMessage = "DTD is prohibited: the document has a DOCTYPE declaration";
constexpr const char* kDepthMessage = "Excessive depth in document: more than 256 nested elements";

struct ParseState {
    std::optional<ParseFailure> failure;
    bool lostError = false;  // an error arrived but could not be recorded (out of memory)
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

// What a libxml2 error code means to the caller. Its own limits raise codes of their own, except
// the text-node limit, which borrows the out-of-memory code.
XmlLoadStatus statusOf(int code) {
    switch (code) {
        case XML_ERR_NAME_TOO_LONG:
            return XmlLoadStatus::LimitExceeded;
        case XML_ERR_NO_MEMORY:
            return XmlLoadStatus::OutOfMemory;
        default:
            return XmlLoadStatus::NotWellFormed;
    }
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
    record(static_cast<xmlParserCtxtPtr>(userData), statusOf(error->code), error->code,
           error->message, error->line, error->int2);
}

void onDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    recordHere(ctxt, XmlLoadStatus::Refused, XML_ERR_USER_STOP, kDoctypeMessage);
    xmlStopParser(ctxt);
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
    const xmlNodePtr parent = ctxt->node;
    xmlSAX2StartElementNs(ctx, localname, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
    if (ctxt->node == nullptr || ctxt->node == parent)
        return;  // libxml2 already failed
    const int line = ctxt->input != nullptr ? ctxt->input->line : 0;
    try {
        stateOf(ctxt).elements->take(ctxt->node, line);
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
    return result;
}

}  // namespace kelvarin::libxml2
