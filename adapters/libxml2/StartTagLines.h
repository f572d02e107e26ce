// The lines within one start tag. libxml2 reports an element when its start tag has ended, at
// the line of its ">", so the lines of the "<" and of each attribute are found in the tag's text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kelvarin::libxml2 {

// A well-formed start tag as the parser's decoded input holds it, from its "<" to where the
// parser stands (its ">" or "/>"), and the line there. Lines count LF, as libxml2 does.
struct StartTag {
    std::string_view text;
    int32_t endLine = 0;

    // The tag whose text ends at end, within input; empty when no "<" precedes end.
    static StartTag endingAt(std::string_view input, std::size_t end, int32_t endLine);

    int32_t startLine() const;
    bool spansLines() const;
    // The line of each attribute's name, in the order written, namespace declarations left
    // out (as the parser leaves them out of the attributes); at most lines.size() of them.
    void attributeLines(std::span<int32_t> lines) const;
};

}  // namespace kelvarin::libxml2
