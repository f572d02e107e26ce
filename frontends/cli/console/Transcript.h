// What the user of one run was shown, in order: the record behind the "transcript" output.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/MessageBoxService.h"

namespace kelvarin::cli {

struct MessageRecord {
    Text title;
    Text text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgAnswer answer = MsgAnswer::Ok;
    int32_t sourceLine = 0;  // the input line being read when the box was shown, 0 for none
};

struct FileDialogRecord {
    Text title;
    Text filter;
    Text result;  // empty when cancelled
};

struct HelpRecord {
    Text file;
    int32_t context = 0;
};

// A `dump` of the dialog, kept as its compact JSON text: as a document tree it would take about
// ten times the room.
struct StateRecord {
    explicit StateRecord(const nlohmann::ordered_json& state) : json(state.dump()) {}
    nlohmann::ordered_json state() const { return nlohmann::ordered_json::parse(json); }

    std::string json;
};

using TranscriptEntry = std::variant<MessageRecord, FileDialogRecord, HelpRecord, StateRecord>;

class Transcript {
  public:
    void record(TranscriptEntry entry);
    const std::vector<TranscriptEntry>& entries() const { return m_entries; }
    // The bytes of the entries' texts in UTF-8, each state as its compact JSON: what the
    // transcript holds and what its output grows with.
    std::size_t bytes() const { return m_bytes; }

  private:
    std::vector<TranscriptEntry> m_entries;
    std::size_t m_bytes = 0;
};

// The entry as the contract writes it; `withLine` adds "line" to messages (the check command).
nlohmann::ordered_json transcriptEntryToJson(const TranscriptEntry& entry, bool withLine = false);
nlohmann::ordered_json transcriptToJson(const Transcript& transcript, bool withLine = false);

const char* buttonsName(MsgButtons buttons) noexcept;
const char* iconName(MsgIcon icon) noexcept;
const char* answerName(MsgAnswer answer) noexcept;

}  // namespace kelvarin::cli
