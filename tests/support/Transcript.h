// What a test's user was shown, in order: message boxes, file dialogs and help calls.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/MessageBoxService.h"

namespace kelvarin::test {

// Holds what was shown as plain values, one struct per kind of dialog or call, joined in a variant
// and kept in a vector in the order of recording. Defaulted comparisons let a test compare whole
// entries with expected ones, and describe and PrintTo make a mismatch readable.
struct MessageShown {
    Text title;
    Text text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgAnswer answer = MsgAnswer::Ok;
    // Compares every member, so a field added later takes part in the comparison too.
    friend bool operator==(const MessageShown&, const MessageShown&) = default;
};

struct FileDialogShown {
    Text title;
    Text filter;
    int32_t flags = 0;
    Text initialFileName;
    // Empty when the dialog gave no path.
    Text result;
    friend bool operator==(const FileDialogShown&, const FileDialogShown&) = default;
};

struct HelpShown {
    uintptr_t owner = 0;
    Text path;
    uint32_t command = 0;
    int32_t context = 0;
    friend bool operator==(const HelpShown&, const HelpShown&) = default;
};

using TranscriptEntry = std::variant<MessageShown, FileDialogShown, HelpShown>;

class Transcript {
  public:
    void record(TranscriptEntry entry) { m_entries.push_back(std::move(entry)); }
    // A reference to the live list: later record() and clear() calls show through it, while
    // messages() gives a copy.
    const std::vector<TranscriptEntry>& entries() const { return m_entries; }
    std::vector<MessageShown> messages() const;
    void clear() { m_entries.clear(); }

  private:
    std::vector<TranscriptEntry> m_entries;
};

// Readable forms for gtest failure output.
std::string describe(const TranscriptEntry& entry);
void PrintTo(const MessageShown& m, std::ostream* os);
void PrintTo(const FileDialogShown& f, std::ostream* os);
void PrintTo(const HelpShown& h, std::ostream* os);

}  // namespace kelvarin::test
