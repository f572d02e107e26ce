// A start tag is short and already checked by the parser, so a plain forward scan of its text is
// enough; "<" cannot stand inside an attribute value, so the last one before the end opens it.
#include "adapters/libxml2/StartTagLines.h"

#include <algorithm>
#include <cstring>

namespace kelvarin::libxml2 {
namespace {

// Works out on which line a start tag and each of its attributes begin, given only the tag's text
// and the line where it ends. The tag is found by searching back from its end for the opening
// bracket, and its first line follows by subtracting the line feeds it holds. Attributes are then
// walked forwards from that line, counting line feeds as they pass.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNamespaceDeclaration(std::string_view name) {
    return name == "xmlns" || name.starts_with("xmlns:");
}

}  // namespace

StartTag StartTag::endingAt(std::string_view input, std::size_t end, int32_t endLine) {
    end = std::min(end, input.size());
    // With the input <a><b c='1'> and end 11, the last bracket is at 3 and the text becomes <b
    // c='1' without its closing bracket.
    const void* open = end == 0 ? nullptr : ::memrchr(input.data(), '<', end);
    if (open == nullptr)
        return {{}, endLine};
    const auto begin = static_cast<std::size_t>(static_cast<const char*>(open) - input.data());
    // The text is a view into input and is valid only as long as that is.
    return {input.substr(begin, end - begin), endLine};
}

bool StartTag::spansLines() const {
    return !text.empty() && std::memchr(text.data(), '\n', text.size()) != nullptr;
}

int32_t StartTag::startLine() const {
    return endLine - static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
}

void StartTag::attributeLines(std::span<int32_t> lines) const {
    int32_t line = startLine();
    std::size_t at = 1;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text[at])) {
            if (text[at] == '\n')
                ++line;
            ++at;
        }
    };
    const auto skipName = [&] {
        while (at < text.size() && !isBlank(text[at]) && text[at] != '=' && text[at] != '>' &&
               text[at] != '/') {
            ++at;
        }
    };
    skipName();  // the element's own name
    std::size_t filled = 0;
    while (filled < lines.size()) {
        skipBlanks();
        // The tag has no more attributes; entries of lines not yet filled keep the caller's
        // values.
        if (at >= text.size() || text[at] == '>' || text[at] == '/')
            return;
        const std::size_t nameStart = at;
        // Taken before the value is read, because line feeds inside the value move line on.
        const int32_t nameLine = line;
        skipName();
        const std::string_view name = text.substr(nameStart, at - nameStart);
        skipBlanks();
        ++at;  // "="
        skipBlanks();
        if (at >= text.size())
            return;
        const char quote = text[at++];
        // Only the same quote character closes the value; the other kind may stand inside it.
        const std::size_t close = text.find(quote, at);
        if (close == std::string_view::npos)
            return;
        line += static_cast<int32_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                                text.begin() + static_cast<std::ptrdiff_t>(close),
                                                '\n'));
        at = close + 1;
        // A namespace declaration is passed over but takes no entry, so the entries stay in step
        // with the parser's attributes.
        if (!isNamespaceDeclaration(name))
            lines[filled++] = nameLine;
    }
}

}  // namespace kelvarin::libxml2
