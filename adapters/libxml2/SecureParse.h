// Parsing document bytes with libxml2 under the document rules: no DTD at all, bounded element
// depth and lengths, no network or external loads, and the first error of any parse kept. The
// parse builds a CompactTree from libxml2's SAX2 events; libxml2 builds no tree of its own.
#pragma once

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/libxml2/CompactTree.h"
#include "platform/XmlDom.h"
#include "platform/XmlLimits.h"

namespace kelvarin::libxml2 {

// The limits are those of platform/XmlLimits.h. libxml2's own depth limit, the process-wide
// xmlParserMaxDepth, lets 257 levels pass and is not ours to change, so the parse checks each
// element as it opens.

// libxml2 2.9 raises some encoding faults without a parser context, through its generic
// handler, which prints them on stderr. Our callers record their own errors, so that handler is
// silenced while one of this scope lives. It is libxml2's per-thread state: other threads keep
// theirs.
class QuietGenericErrors {
  public:
    QuietGenericErrors();
    ~QuietGenericErrors();
    QuietGenericErrors(const QuietGenericErrors&) = delete;
    QuietGenericErrors& operator=(const QuietGenericErrors&) = delete;

  private:
    xmlGenericErrorFunc m_handler;
    void* m_context;
};

// The first error of a parse, with libxml2's values. Errors this adapter raises itself use
// libxml2 codes of the same meaning: XML_ERR_USER_STOP for a DOCTYPE, XML_ERR_INTERNAL_ERROR
// (libxml2's own depth code) for excessive depth.
struct ParseFailure {
    XmlLoadStatus status = XmlLoadStatus::NotWellFormed;
    int32_t code = 0;
    std::string message;  // UTF-8, as libxml2 wrote it (a trailing newline included)
    int32_t line = 0;
    int32_t column = 0;    // in characters, as libxml2 counts them
    int64_t offset = -1;   // bytes into the undecoded input; -1 when unknown
    std::string encoding;  // the input decoder's name at the error; empty for UTF-8
};

// Exactly one of tree and failure is set.
struct ParseResult {
    std::unique_ptr<CompactTree> tree;
    std::optional<ParseFailure> failure;
};

// The options of every parse; a bare parse measured against ours uses the same. No option loads
// or substitutes entities (NOENT, DTDLOAD, DTDATTR, DTDVALID, XINCLUDE). HUGE switches
// libxml2's own length limits off: they depend on where in the input a value lies (an attribute
// of a few hundred bytes more than 10 MB into a file fails its look-ahead limit) and differ
// between ASCII and other text, so the parse enforces ours instead; with no DTD there is no
// entity to expand, which HUGE's other check guards.
inline constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                     XML_PARSE_BIG_LINES | XML_PARSE_COMPACT | XML_PARSE_NOBLANKS |
                                     XML_PARSE_HUGE;

// Thread-safe, idempotent.
void initialiseLibxml2();

// Parses bytes (at most INT_MAX of them) as a document located at url. Any error, warnings
// excepted, is a failure, including those after which libxml2 would still hand back a tree, and
// so is a NUL character anywhere.
ParseResult parseSecurely(std::string_view bytes, const std::string& url);

}  // namespace kelvarin::libxml2
