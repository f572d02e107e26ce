// Writing the functions of a host dictionary as a PDS package, for hosts and the host program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "automation/HostDictionary.h"
#include "automation/Text.h"

namespace kelvarin {

// Why a function was not exported.
struct ExportRefusal {
    int16_t function = 0;  // its number in the dictionary (1 in the single-function form); 0
                           // when the dictionary as a whole cannot be exported
    Text name;             // its name as the dictionary holds it
    Text reason;           // the reader's message where the reader would reject it
};

struct PackageExport {
    std::string document;  // the UTF-8 PDS document; empty whenever anything was refused
    std::vector<ExportRefusal> refusals;  // every refused function, in order
    bool succeeded() const { return refusals.empty(); }
};

// The functions oSD holds, in the single-function form (the editor's keys) or the
// multi-function form (an import's keys), as one PDS package that the package reader loads with
// every key as it was. iFunction 0 exports every function; n > 0 only function n (1 in the
// single-function form); a negative n is refused. Each function is first checked as the reader
// checks it in package mode, and for values the format cannot carry; one refused function means no
// document at all. Default values are read in this thread's user locale and written in forms every
// locale reads alike. oSD is only read, and gains no key. Uses this thread's services and tables,
// filling the tables (as creating clsWizDlgs does) when no entry object has been created on this
// thread. Never throws: an unexpected error is a refusal whose reason is the "0x...: ..." report.
PackageExport ExportPDS(const HostDictionary& oSD, int16_t iFunction = 0);

// The refusals as one text, a line each: "function N ('NAME'): REASON", or the reason alone
// when the dictionary as a whole was refused. What a COM host reads as the error's description.
Text refusalsText(const std::vector<ExportRefusal>& refusals);

}  // namespace kelvarin
