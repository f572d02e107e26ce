// The model's part of the thread's context.
#include "model/ModelState.h"

#include "automation/AutomationError.h"
#include "automation/ThreadContext.h"

namespace kelvarin {
// Hands out the current thread's ModelState, and the accessors below are thin views of it.
// InitGlobals has to run on a thread before its tables hold anything. The references returned
// point into that state, so a later InitGlobals on the same thread changes what they show.
ModelState& modelState() {
    return ThreadContext::current().part<ModelState>();
}

const std::vector<Text>& gDataTypeNames() {
    return modelState().gDataTypeNames;
}
const std::vector<Text>& gParamTypeNames() {
    return modelState().gParamTypeNames;
}
const std::vector<Text>& gIOTypeNames() {
    return modelState().gIOTypeNames;
}
const std::vector<Text>& gPropTypeNames() {
    return modelState().gPropTypeNames;
}
const std::vector<Text>& gBoolNames() {
    return modelState().gBoolNames;
}
const std::vector<Text>& gParamGridHeadings() {
    return modelState().gParamGridHeadings;
}
const std::vector<Text>& gPropGridHeadings() {
    return modelState().gPropGridHeadings;
}

const std::vector<Text>& gRReservedWords() {
    return modelState().gRReservedWords;
}
const Text& gsRIncludeCandidate() {
    return modelState().gsRIncludeCandidate;
}
const Text& gsRIncludeDir() {
    return modelState().gsRIncludeDir;
}
bool gbRIncludeWarned() {
    return modelState().gbRIncludeWarned;
}
void gbRIncludeWarned(bool bWarned) {
    modelState().gbRIncludeWarned = bWarned;
}

const LocaleInfo& userLocale() {
    return modelState().locale;
}

// Value 2 in gDataTypeNames gives "string", while 3 raises the error. The test for a negative
// value comes first because the cast would turn it into a huge index.
const Text& displayText(const std::vector<Text>& table, int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= table.size()) {
        throw AutomationError::standard(err::kSubscriptOutOfRange);
    }
    return table[static_cast<std::size_t>(value)];
}

}  // namespace kelvarin
