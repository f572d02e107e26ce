// Per-thread storage of the model's state, as the apartment model gives each thread its own.
#include "model/ModelState.h"

#include "automation/AutomationError.h"

namespace kelvarin {
namespace {

thread_local ModelState tlsModel;

}  // namespace

ModelState& modelState() {
    return tlsModel;
}
void resetModelState() {
    tlsModel = ModelState{};
}

const std::vector<Text>& gDataTypeNames() {
    return tlsModel.gDataTypeNames;
}
const std::vector<Text>& gParamTypeNames() {
    return tlsModel.gParamTypeNames;
}
const std::vector<Text>& gIOTypeNames() {
    return tlsModel.gIOTypeNames;
}
const std::vector<Text>& gPropTypeNames() {
    return tlsModel.gPropTypeNames;
}
const std::vector<Text>& gBoolNames() {
    return tlsModel.gBoolNames;
}
const std::vector<Text>& gParamGridHeadings() {
    return tlsModel.gParamGridHeadings;
}
const std::vector<Text>& gPropGridHeadings() {
    return tlsModel.gPropGridHeadings;
}

const std::vector<Text>& gRReservedWords() {
    return tlsModel.gRReservedWords;
}
const Text& gsRIncludeCandidate() {
    return tlsModel.gsRIncludeCandidate;
}
const Text& gsRIncludeDir() {
    return tlsModel.gsRIncludeDir;
}
bool gbRIncludeWarned() {
    return tlsModel.gbRIncludeWarned;
}
void gbRIncludeWarned(bool bWarned) {
    tlsModel.gbRIncludeWarned = bWarned;
}

const LocaleInfo& userLocale() {
    return tlsModel.locale;
}

const Text& displayText(const std::vector<Text>& table, int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= table.size()) {
        throw AutomationError::standard(err::kSubscriptOutOfRange);
    }
    return table[static_cast<std::size_t>(value)];
}

}  // namespace kelvarin
