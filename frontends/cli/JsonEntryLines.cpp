// A SAX pass over the document that notes where each dictionary entry and member value lies.
//
// The parser reports no positions to its SAX handler, so the input iterator records how far the
// parser has read; at each event the last byte read belongs to the token just seen (a number is
// followed by one byte of look-ahead, which is at worst the line break after it, and that break
// does not count for its own line).
#include "frontends/cli/JsonEntryLines.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

namespace kelvarin::cli {
namespace {

// 1-based line of the byte at `offset`, counting LF line breaks.
long lineAtOffset(std::string_view text, std::size_t offset) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<long>(std::count(text.begin(), end, '\n'));
}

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
        : m_text(text), m_consumed(consumed) {}

    DocumentLines result() && { return std::move(m_lines); }

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool string(string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }

    bool start_object(std::size_t) override {
        const bool entry = enterValue();
        m_frames.push_back({false, false, entry, {}, {}});
        return true;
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
        return true;
    }
    bool end_object() override {
        m_frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        enterValue();
        const bool dictionary = m_frames.size() == 1 && !m_frames.back().isArray &&
                                m_frames.back().lastKey == "dictionary";
        if (dictionary)
            m_lines.entries.clear();
        m_frames.push_back({true, dictionary, false, {}, {}});
        return true;
    }
    bool end_array() override {
        m_frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        m_lines.fault = JsonFault{lineAtOffset(m_text, position == 0 ? 0 : position - 1),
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

    long line() const {
        const auto read = static_cast<std::size_t>(*m_consumed - m_text.data());
        return lineAtOffset(m_text, read == 0 ? 0 : read - 1);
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
    const char** m_consumed;
    std::vector<Frame> m_frames;
    DocumentLines m_lines;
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
