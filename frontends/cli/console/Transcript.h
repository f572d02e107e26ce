// What the user of one run was shown, in order: the record behind the "transcript" output.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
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

// A `dump` of the dialog, already in its JSON form.
struct StateRecord {
    nlohmann::ordered_json state;
};

using TranscriptEntry = std::variant<MessageRecord, FileDialogRecord, HelpRecord, StateRecord>;

class Transcript {
  public:
    void record(TranscriptEntry entry) { m_entries.push_back(std::move(entry)); }
    const std::vector<TranscriptEntry>& entries() const { return m_entries; }

  private:
    std::vector<TranscriptEntry> m_entries;
};

// The entry as the contract writes it; `withLine` adds "line" to messages (the check command).
nlohmann::ordered_json transcriptEntryToJson(const TranscriptEntry& entry, bool withLine = false);
nlohmann::ordered_json transcriptToJson(const Transcript& transcript, bool withLine = false);

const char* buttonsName(MsgButtons buttons) noexcept;
const char* iconName(MsgIcon icon) noexcept;
const char* answerName(MsgAnswer answer) noexcept;

}  // namespace kelvarin::cli
