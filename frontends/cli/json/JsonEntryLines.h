// Source lines of the entries of a {"dictionary": [...]} document, for error messages.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarin::cli {

struct EntryLines {
    long start = 0;                       // line where the entry begins
    std::map<std::string, long> members;  // line of each member's value, for an object entry
};

struct JsonFault {
    long line = 0;
    std::string reason;  // the parser's message without its own position prefix
};

struct DocumentLines {
    std::optional<JsonFault> fault;      // set when the text is not JSON; the rest is then partial
    std::optional<JsonFault> duplicate;  // a member name repeated in one object; the pass stops
    long dictionary = 1;                 // line of the top-level "dictionary" member name
    std::vector<EntryLines> entries;     // one per element of its array
    nlohmann::json document;             // the parsed text, when there is no fault nor duplicate
};

// The parsed IN.json document and where its parts lie, in one pass over the text, or where it
// stops being JSON, or the first member name that one object repeats (the parser would keep the
// last of them silently).
DocumentLines dictionaryLines(std::string_view json);

}  // namespace kelvarin::cli
