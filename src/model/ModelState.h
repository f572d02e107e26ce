// The definition model's per-thread state: the display tables and grid headings, the R
// information and the user's locale, as InitGlobals leaves them.
#pragma once

#include <cstdint>
#include <vector>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"

namespace kelvarin {

// Each context starts with empty tables, empty R information and the en-US locale; only
// InitGlobals and InitREnvironment write the tables and the R information.
struct ModelState {
    std::vector<Text> gDataTypeNames;
    std::vector<Text> gParamTypeNames;
    std::vector<Text> gIOTypeNames;
    std::vector<Text> gPropTypeNames;
    std::vector<Text> gBoolNames;
    std::vector<Text> gParamGridHeadings;
    std::vector<Text> gPropGridHeadings;

    std::vector<Text> gRReservedWords;
    Text gsRIncludeCandidate;
    Text gsRIncludeDir;
    bool gbRIncludeWarned = false;

    // Snapshot of the user's locale, passed to every conversion of the component.
    LocaleInfo locale = LocaleInfo::enUS();
};

// The model's part of the thread's context.
ModelState& modelState();

const std::vector<Text>& gDataTypeNames();
const std::vector<Text>& gParamTypeNames();
const std::vector<Text>& gIOTypeNames();
const std::vector<Text>& gPropTypeNames();
const std::vector<Text>& gBoolNames();
const std::vector<Text>& gParamGridHeadings();
const std::vector<Text>& gPropGridHeadings();

const std::vector<Text>& gRReservedWords();
const Text& gsRIncludeCandidate();
const Text& gsRIncludeDir();
bool gbRIncludeWarned();
// R function mode sets it once it has warned about a missing include folder.
void gbRIncludeWarned(bool bWarned);

const LocaleInfo& userLocale();

// The entry of a display table at a coded value; raises error 9 outside the table (also
// before InitGlobals has filled it), so no text is invented for an unknown value.
const Text& displayText(const std::vector<Text>& table, int32_t value);

}  // namespace kelvarin
