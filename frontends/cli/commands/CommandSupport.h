// What the import and edit commands share: their input dictionary, services and result.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "automation/Dictionary.h"
#include "entry/clsWizDlgs.h"
#include "frontends/cli/Session.h"
#include "frontends/cli/commands/Commands.h"

namespace kelvarin::cli {

// The dictionary read from IN.json, or an empty one when no file is named. An "OK" item is left
// out: it is the result of an earlier run, and "OK" afterwards must mean that this run wrote it.
std::shared_ptr<Dictionary> inputDictionary(const std::string& path);

// A file name from the command line as the component's text. Raises UsageError when it is not
// UTF-8, since the text would not name the same file.
Text pathText(const std::string& path, const char* what);

// Console boxes ask the terminal only when a person sits at it; prompts go to the error stream
// so that standard output holds the result alone.
std::shared_ptr<Terminal> terminalOf(const HostContext& host);

// Runs one operation of the entry object, created for it with its help file set from the root.
// An error that the operation lets through is reported on the error stream; returns whether the
// operation completed. UsageError passes through.
bool runOperation(const HostContext& host, const char* name,
                  const std::function<void(clsWizDlgs&)>& operation);

// The transcript and the final dictionary, as JSON or for people; then the exit status: 0 when
// the dictionary holds "OK" and the operation completed, 1 otherwise.
int finish(const HostContext& host, bool json, const Transcript& transcript,
           const HostDictionary& dictionary, bool completed);

// Keeps object to the end of the process and never frees it: a large dictionary is hundreds of
// thousands of blocks that the process would free one by one just before it loses them anyway.
void keepUntilExit(std::shared_ptr<const void> object);

}  // namespace kelvarin::cli
