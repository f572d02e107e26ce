// The JSON form of transcript entries.
#include "frontends/cli/console/Transcript.h"

#include "frontends/cli/Overloaded.h"

namespace kelvarin::cli {

using Json = nlohmann::ordered_json;

const char* buttonsName(MsgButtons buttons) noexcept {
    return buttons == MsgButtons::OkCancel ? "okcancel" : "ok";
}

// The switch has no default, so a compiler can warn when an enumerator is added; the return after
// it serves values outside the enumeration.
const char* iconName(MsgIcon icon) noexcept {
    switch (icon) {
        case MsgIcon::None:
            return "none";
        case MsgIcon::Exclamation:
            return "exclamation";
        case MsgIcon::Information:
            return "information";
    }
    return "none";
}

const char* answerName(MsgAnswer answer) noexcept {
    return answer == MsgAnswer::Cancel ? "cancel" : "ok";
}

namespace {

// Counts the UTF-8 size without converting. Each half of a surrogate pair counts 2, which makes up
// the 4 bytes a pair takes. For example "a", U+00E9, U+20AC and U+1F600 give 1 + 2 + 3 + (2 + 2) =
// 10.
std::size_t utf8Bytes(TextView text) {
    std::size_t bytes = 0;
    for (const char16_t unit : text)
        bytes += unit < 0x80 ? 1 : (unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF) ? 2 : 3);
    return bytes;
}

}  // namespace

void Transcript::record(TranscriptEntry entry) {
    // The size must be taken before the entry is moved into the list, because the moved-from texts
    // may be empty. Only texts count: names, numbers and the JSON punctuation around them do not.
    m_bytes += std::visit(
        Overloaded{
            [](const MessageRecord& m) { return utf8Bytes(m.title) + utf8Bytes(m.text); },
            [](const FileDialogRecord& f) {
                return utf8Bytes(f.title) + utf8Bytes(f.filter) + utf8Bytes(f.result);
            },
            [](const HelpRecord& h) { return utf8Bytes(h.file); },
            [](const StateRecord& s) { return s.json.size(); },
        },
        entry);
    m_entries.push_back(std::move(entry));
}

// Every branch returns a Json by value, which std::visit needs since all branches must share one
// result type. A state is parsed again from its stored text on each call.
Json transcriptEntryToJson(const TranscriptEntry& entry, bool withLine) {
    return std::visit(
        Overloaded{
            [&](const MessageRecord& m) {
                Json out{{"kind", "message"},        {"title", toUtf8(m.title)},
                         {"text", toUtf8(m.text)},   {"buttons", buttonsName(m.buttons)},
                         {"icon", iconName(m.icon)}, {"answer", answerName(m.answer)}};
                // The ordered JSON keeps insertion order, so "line" comes last, after "answer".
                if (withLine)
                    out["line"] = m.sourceLine;
                return out;
            },
            [](const FileDialogRecord& f) {
                return Json{{"kind", "file-dialog"},
                            {"title", toUtf8(f.title)},
                            {"filter", toUtf8(f.filter)},
                            {"result", toUtf8(f.result)}};
            },
            [](const HelpRecord& h) {
                return Json{{"kind", "help"}, {"file", toUtf8(h.file)}, {"context", h.context}};
            },
            [](const StateRecord& s) { return s.state(); },
        },
        entry);
}

Json transcriptToJson(const Transcript& transcript, bool withLine) {
    // Starting from an explicit array makes an empty transcript come out as [] and not as null.
    Json list = Json::array();
    for (const auto& entry : transcript.entries()) {
        list.push_back(transcriptEntryToJson(entry, withLine));
    }
    return list;
}

}  // namespace kelvarin::cli
