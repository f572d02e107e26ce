// The --answers list.
#include "frontends/cli/console/AnswerQueue.h"

#include <string>

#include "frontends/cli/UsageError.h"

namespace kelvarin::cli {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // The text has a non-blank here, so the second search must find one: for " ok " first is 1,
    // the last is 2, and the length is 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

AnswerQueue parseAnswers(std::string_view list) {
    AnswerQueue answers;
    // Without this check a blank list would enter the loop as one empty item and be refused.
    if (trimmed(list).empty())
        return answers;
    std::size_t position = 1;
    for (std::size_t start = 0;; ++position) {
        const auto comma = list.find(',', start);
        // After the last comma the count overshoots the text, and substr cuts it to what is left.
        const auto item = trimmed(list.substr(start, comma - start));
        if (item == "ok") {
            answers.push(MsgAnswer::Ok);
        } else if (item == "cancel") {
            answers.push(MsgAnswer::Cancel);
        } else {
            // Empty items end here too: "ok," is refused at item 2.
            throw UsageError("--answers: item " + std::to_string(position) + " is \"" +
                             std::string(item) + "\", expected ok or cancel");
        }
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return answers;
}

}  // namespace kelvarin::cli
