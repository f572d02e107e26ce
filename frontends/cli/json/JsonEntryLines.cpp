// A SAX pass over the document that builds it and notes where each dictionary entry and member
// value lies.
//
// The parser reports no positions to its SAX handler, so the input iterator records how far the
// parser has read; at each event the last byte read belongs to the token just seen (a number is
// followed by one byte of look-ahead, which is at worst the line break after it, and that break
// does not count for its own line).
#include "frontends/cli/json/JsonEntryLines.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace kelvarin::cli {
namespace {

// 1-based line of the byte at an offset, counting LF line breaks. The parser only reads forward,
// so each question counts on from the last answer: one pass over the text in all.
class LineCounter {
  public:
    explicit LineCounter(std::string_view text) : m_text(text) {}

    long lineAt(std::size_t offset) {
        offset = std::min(offset, m_text.size());
        if (offset < m_counted) {
            m_counted = 0;
            m_line = 1;
        }
        m_line += static_cast<long>(
            std::count(m_text.begin() + static_cast<std::ptrdiff_t>(m_counted),
                       m_text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
        m_counted = offset;
        return m_line;
    }

  private:
    std::string_view m_text;
    std::size_t m_counted = 0;  // bytes before this offset are counted in m_line
    long m_line = 1;
};

// "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..." loses its
// "[...] " tag and its position, since the line is given in our own form.
std::string withoutPosition(const std::string& what) {
    std::string reason =
        what.substr(what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2);
    const auto column = reason.find(", column ");
    if (reason.rfind("parse error", 0) == 0 && column != std::string::npos) {
        const auto colon = reason.find(": ", column);
        if (colon != std::string::npos)
            reason.erase(0, colon + 2);
    }
    return reason;
}

class TrackingIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* at, const char** consumed) : m_at(at), m_consumed(consumed) {}
    reference operator*() const { return *m_at; }
    TrackingIterator& operator++() {
        ++m_at;
        *m_consumed = m_at;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const TrackingIterator& a, const TrackingIterator& b) {
        return a.m_at == b.m_at;
    }

  private:
    const char* m_at = nullptr;
    const char** m_consumed = nullptr;
};

class EntryLineCollector final : public nlohmann::json_sax<nlohmann::json> {
  public:
    EntryLineCollector(std::string_view text, const char** consumed)
        : m_text(text), m_lineCounter(text), m_consumed(consumed), m_dom(m_lines.document, false) {}

    DocumentLines result() && { return std::move(m_lines); }

    bool null() override { return scalar() && m_dom.null(); }
    bool boolean(bool value) override { return scalar() && m_dom.boolean(value); }
    bool number_integer(number_integer_t value) override {
        return scalar() && m_dom.number_integer(value);
    }
    bool number_unsigned(number_unsigned_t value) override {
        return scalar() && m_dom.number_unsigned(value);
    }
    bool number_float(number_float_t value, const string_t& text) override {
        return scalar() && m_dom.number_float(value, text);
    }
    bool string(string_t& value) override { return scalar() && m_dom.string(value); }
    bool binary(binary_t& value) override { return scalar() && m_dom.binary(value); }

    bool start_object(std::size_t size) override {
        const bool entry = enterValue();
        m_frames.push_back({false, false, entry, {}, {}});
        return m_dom.start_object(size);
    }
    bool key(string_t& name) override {
        Frame& frame = m_frames.back();
        if (!frame.names.insert(name).second) {
            m_lines.duplicate = JsonFault{line(), "the member " + nlohmann::json(name).dump() +
                                                      " appears twice in one object"};
            return false;
        }
        frame.lastKey = name;
        if (m_frames.size() == 1 && name == "dictionary")
            m_lines.dictionary = line();
        return m_dom.key(name);
    }
    bool end_object() override {
        m_frames.pop_back();
        return m_dom.end_object();
    }
    bool start_array(std::size_t size) override {
        enterValue();
        const bool dictionary = m_frames.size() == 1 && !m_frames.back().isArray &&
                                m_frames.back().lastKey == "dictionary";
        if (dictionary)
            m_lines.entries.clear();
        m_frames.push_back({true, dictionary, false, {}, {}});
        return m_dom.start_array(size);
    }
    bool end_array() override {
        m_frames.pop_back();
        return m_dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        m_lines.fault = JsonFault{m_lineCounter.lineAt(position == 0 ? 0 : position - 1),
                                  withoutPosition(error.what())};
        return false;
    }

  private:
    struct Frame {
        bool isArray;
        bool isDictionary;
        bool isEntry;
        std::string lastKey;
        std::set<std::string> names;  // of an object's members so far
    };

    long line() {
        const auto read = static_cast<std::size_t>(*m_consumed - m_text.data());
        return m_lineCounter.lineAt(read == 0 ? 0 : read - 1);
    }
    // At the start of each value: notes a new entry when the value lies directly inside the
    // dictionary array, or the line of a member's value when it lies directly inside an entry.
    bool enterValue() {
        if (m_frames.empty())
            return false;
        const Frame& frame = m_frames.back();
        if (frame.isEntry)
            m_lines.entries.back().members.insert_or_assign(frame.lastKey, line());
        if (!frame.isDictionary)
            return false;
        m_lines.entries.push_back({line(), {}});
        return true;
    }
    bool scalar() {
        enterValue();
        return true;
    }

    std::string_view m_text;
    LineCounter m_lineCounter;
    const char** m_consumed;
    std::vector<Frame> m_frames;
    DocumentLines m_lines;
    // Builds the document as the parser's own parse() would, from the same events.
    nlohmann::detail::json_sax_dom_parser<nlohmann::json> m_dom;
};

}  // namespace

DocumentLines dictionaryLines(std::string_view json) {
    const char* consumed = json.data();
    EntryLineCollector collector(json, &consumed);
    nlohmann::json::sax_parse(TrackingIterator(json.data(), &consumed),
                              TrackingIterator(json.data() + json.size(), &consumed), &collector);
    return std::move(collector).result();
}

}  // namespace kelvarin::cli
