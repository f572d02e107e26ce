// The fuzz entries of the host program's two input readers: IN.json and action scripts.
#include <sstream>
#include <string>
#include <string_view>

#include "frontends/cli/ActionScript.h"
#include "frontends/cli/DictionaryJson.h"
#include "frontends/cli/ResultJson.h"
#include "frontends/cli/UsageError.h"
#include "fuzz/entries/FuzzEntries.h"

namespace kelvarin::fuzz {
namespace {

std::string_view textOf(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The result object the commands write, which the reader takes as IN.json.
std::string writtenText(const HostDictionary& dictionary) {
    std::ostringstream out;
    cli::writeResultJson(out, cli::Json::array(), dictionary);
    return std::move(out).str();
}

}  // namespace

void readDictionary(std::span<const uint8_t> bytes) {
    std::shared_ptr<Dictionary> first;
    try {
        first = cli::readDictionaryJson(textOf(bytes), "fuzz.json");
    } catch (const cli::UsageError&) {
        return;
    }
    const std::string document = writtenText(*first);
    std::shared_ptr<Dictionary> second;
    try {
        second = cli::readDictionaryJson(document, "written.json");
    } catch (const cli::UsageError& e) {
        throw Finding(std::string("the reader refuses what the writer wrote: ") + e.what());
    }
    if (writtenText(*second) != document)
        throw Finding("a dictionary does not read back unchanged: " + document);
}

void readActionScript(std::span<const uint8_t> bytes) {
    std::vector<cli::ScriptStep> steps;
    try {
        steps = cli::parseActionScript(textOf(bytes), "fuzz.script");
    } catch (const cli::UsageError&) {
        return;
    }
    long previous = 0;
    for (const cli::ScriptStep& step : steps) {
        if (step.line <= previous)
            throw Finding("script steps out of line order");
        previous = step.line;
    }
}

}  // namespace kelvarin::fuzz
