// The fuzz entries of the host program's two input readers: IN.json and action scripts, each
// read as the program reads its files, through the bounded file read.
#include <sys/mman.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <string_view>

#include "frontends/cli/InputFile.h"
#include "frontends/cli/UsageError.h"
#include "frontends/cli/json/DictionaryJson.h"
#include "frontends/cli/json/ResultJson.h"
#include "frontends/cli/script/ActionScript.h"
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

// The bytes as a file read by the program's bounded read, with a limit that inputs reach: it
// must refuse exactly the inputs above the limit and give back the others unchanged.
void checkBoundedRead(std::span<const uint8_t> bytes, const char* what, std::size_t limit) {
    const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd < 0)
        throw Finding("memfd_create failed");
    const std::string_view text = textOf(bytes);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0) {
            ::close(fd);
            throw Finding("writing the input file failed");
        }
        done += static_cast<std::size_t>(wrote);
    }
    std::optional<std::string> read;
    try {
        read = cli::readInputFile("/proc/self/fd/" + std::to_string(fd), what, limit);
    } catch (const cli::UsageError&) {
    }
    ::close(fd);
    if (read.has_value() == (bytes.size() > limit))
        throw Finding("the size limit let through or refused the wrong input");
    if (read && *read != text)
        throw Finding("the file read back differs from what was written");
}

}  // namespace

void readDictionary(std::span<const uint8_t> bytes) {
    // The parser still sees inputs above the read's limit: its own faults do not hide behind it.
    checkBoundedRead(bytes, "dictionary", kDictionaryInputLimit);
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
    checkBoundedRead(bytes, "script", kScriptInputLimit);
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
