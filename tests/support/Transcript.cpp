// Transcript helpers and printers.
#include "tests/support/Transcript.h"

#include <ostream>

namespace kelvarin::test {
namespace {

// Turns transcript entries into one-line texts for test failures and picks the message boxes out
// of a transcript. Each PrintTo passes its struct to describe, which wraps it in the variant and
// visits it; the name overloads and visible supply the parts. visible keeps an entry on one line
// by spelling out its line breaks and tabs.
const char* name(MsgButtons b) {
    return b == MsgButtons::Ok ? "ok" : "okcancel";
}
const char* name(MsgIcon i) {
    switch (i) {
        case MsgIcon::None:
            return "none";
        case MsgIcon::Exclamation:
            return "exclamation";
        case MsgIcon::Information:
            return "information";
    }
    // Reached only by a value outside the three cases; without it the function would end with no
    // result.
    return "?";
}
const char* name(MsgAnswer a) {
    return a == MsgAnswer::Ok ? "ok" : "cancel";
}

// CR and LF made visible, so a failure shows where the line breaks are.
std::string visible(const Text& text) {
    std::string out;
    // The loop goes over UTF-8 bytes. Bytes of a letter outside ASCII are all 0x80 or above, so
    // they can't be mistaken for a control character and are copied unchanged.
    for (char c : toUtf8(text)) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<MessageShown> Transcript::messages() const {
    std::vector<MessageShown> out;
    for (const auto& e : m_entries) {
        // get_if gives null for the other kinds of entry, which are skipped; the order of the
        // boxes is kept.
        if (const auto* m = std::get_if<MessageShown>(&e))
            out.push_back(*m);
    }
    return out;
}

// std::visit needs an overload for each type in the variant, so a new kind of entry doesn't
// compile until it is added here.
std::string describe(const TranscriptEntry& entry) {
    struct Visitor {
        std::string operator()(const MessageShown& m) const {
            return std::string("message{title=\"") + visible(m.title) + "\", text=\"" +
                   visible(m.text) + "\", " + name(m.buttons) + ", " + name(m.icon) + " -> " +
                   name(m.answer) + "}";
        }
        std::string operator()(const FileDialogShown& f) const {
            return "file-dialog{title=\"" + visible(f.title) + "\", filter=\"" + visible(f.filter) +
                   "\", flags=" + std::to_string(f.flags) + " -> \"" + visible(f.result) + "\"}";
        }
        std::string operator()(const HelpShown& h) const {
            return "help{owner=" + std::to_string(h.owner) + ", path=\"" + visible(h.path) +
                   "\", command=" + std::to_string(h.command) +
                   ", context=" + std::to_string(h.context) + "}";
        }
    };
    return std::visit(Visitor{}, entry);
}

// gtest finds PrintTo through the namespace of its argument, so these overloads must stay in the
// namespace of the structs.
void PrintTo(const MessageShown& m, std::ostream* os) {
    *os << describe(m);
}
void PrintTo(const FileDialogShown& f, std::ostream* os) {
    *os << describe(f);
}
void PrintTo(const HelpShown& h, std::ostream* os) {
    *os << describe(h);
}

}  // namespace kelvarin::test
