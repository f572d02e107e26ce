// The action script of `kelvarin edit`: one user action a line, parsed before anything runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "automation/Text.h"
#include "platform/MessageBoxService.h"

namespace kelvarin::cli::action {

struct Click {  // click NAME
    Text name;
};
struct ClickCell {  // click NAME ROW COL
    Text name;
    int16_t row = 0;
    int16_t col = 0;
};
struct Type {  // type NAME TEXT
    Text name;
    Text text;
};
struct Pick {  // pick NAME INDEX
    Text name;
    int16_t index = 0;
};
struct Spin {  // spin NAME up|down
    Text name;
    bool up = true;
};
struct Key {  // key CODE
    int16_t code = 0;
};
struct KeyOn {  // key NAME KEY: the focus goes to NAME, then KEY is pressed
    Text name;
    int16_t code = 0;
    int16_t shift = 0;
    char16_t typed = 0;  // the character the key types, 0 for none
};
struct Scroll {  // scroll NAME top|left N
    Text name;
    bool vertical = true;
    int16_t position = 1;
};
struct Close {};  // close
struct Answer {   // answer ok|cancel
    MsgAnswer answer = MsgAnswer::Ok;
};
struct File {  // file PATH, or file-cancel (empty path)
    Text path;
};
struct Dump {};  // dump

}  // namespace kelvarin::cli::action

namespace kelvarin::cli {

using ScriptAction = std::variant<action::Click, action::ClickCell, action::Type, action::Pick,
                                  action::Spin, action::Key, action::KeyOn, action::Scroll,
                                  action::Close, action::Answer, action::File, action::Dump>;

struct ScriptStep {
    long line = 0;  // 1-based line in the script
    ScriptAction action;
};

// Parses a whole script (UTF-8, after a byte order mark if there is one; LF, CR LF or CR line
// ends). Blank lines are skipped. Words are
// separated by blanks (spaces or tabs); a word that starts with `#` begins a comment that runs
// to the end of the line. `type` and `file` take the rest of the line after the blank that
// follows NAME (or the action word) as their TEXT or PATH, unchanged, so it may hold `#` and
// blanks. Numbers are decimal, 0 to 32767. KEY is a key name (Enter, F2, Down, PageUp, ...), or
// a letter or digit that the key types, after optional Shift+, Ctrl+ and Alt+. Raises UsageError
// "SOURCE:LINE: ..." for the first bad line, before any action runs.
std::vector<ScriptStep> parseActionScript(std::string_view script, const std::string& source);

// The same parse, handing each step to `step` as its line is read instead of keeping them all: a
// script of short lines would take ten times its own size as steps. A UsageError comes from the
// first bad line, after the steps before it.
void forEachScriptStep(std::string_view script, const std::string& source,
                       const std::function<void(const ScriptStep&)>& step);

}  // namespace kelvarin::cli
