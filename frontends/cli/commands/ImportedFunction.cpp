// From the import's numbered keys to the editor's single-function keys.
#include "frontends/cli/commands/ImportedFunction.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "component/KeyScheme.h"
#include "frontends/cli/UsageError.h"

namespace kelvarin::cli {
namespace {

// Extracts one function from a dictionary of many by taking its keys apart. splitKey separates the
// base from the numbers, which keyNumber reads, and importedFunctionForEditing keeps the entries
// of function n under shorter keys while collecting the names of the others. The operation, count
// and renumbered names are set after the copying, so they win over a copied entry with the same
// key.
struct NumberedKey {
    Text base;
    int32_t i = 0;
    std::optional<int32_t> j;
};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A positive 16-bit decimal number without leading zeros, as keys write them.
std::optional<int32_t> keyNumber(const Text& key, std::size_t& at) {
    const std::size_t start = at;
    int32_t value = 0;
    while (at < key.size() && isDigit(key[at])) {
        // The limit is tested after each digit, so value stays far below the int32_t range: 32767
        // passes and 32768 is refused.
        value = value * 10 + (key[at] - u'0');
        if (value > INT16_MAX)
            return std::nullopt;
        ++at;
    }
    // Refuses a missing number and a leading zero, which rules out "0" itself too.
    if (at == start || key[start] == u'0')
        return std::nullopt;
    return value;
}

// base i, or base i "_" j; nullopt for any other key.
std::optional<NumberedKey> splitKey(const Text& key) {
    std::size_t at = 0;
    // The base ends at the first digit: "Base12" gives "Base" and 12, "Base3_2" gives "Base", 3
    // and 2.
    while (at < key.size() && !isDigit(key[at]))
        ++at;
    if (at == 0)
        return std::nullopt;
    NumberedKey split{key.substr(0, at), 0, std::nullopt};
    const auto i = keyNumber(key, at);
    if (!i)
        return std::nullopt;
    split.i = *i;
    if (at < key.size()) {
        if (key[at] != u'_')
            return std::nullopt;
        ++at;
        split.j = keyNumber(key, at);
        // The key has to end with j, so "Base3_2x" is not a numbered key.
        if (!split.j || at != key.size())
            return std::nullopt;
    }
    return split;
}

}  // namespace

std::shared_ptr<Dictionary> importedFunctionForEditing(const HostDictionary& imported, int16_t n) {
    const auto keys = imported.keys();
    const auto items = imported.items();
    auto function = std::make_shared<Dictionary>();
    std::vector<std::pair<int32_t, Variant>> otherNames;
    bool found = false;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!keys[k].is(VarType::BStr))
            continue;
        const auto split = splitKey(keys[k].bstr());
        if (!split)
            continue;
        const bool isName = split->base == keys::kFuncName && !split->j;
        // Other functions contribute their names and nothing else.
        if (split->i != n) {
            if (isName)
                otherNames.emplace_back(split->i, items[k]);
            continue;
        }
        found = found || isName;
        // For n = 3, "Base3" is stored as "Base" and "Base3_2" as "Base2".
        function->setItem(Variant(split->j ? numberedKey(split->base, *split->j) : split->base),
                          items[k]);
    }
    // Other keys numbered n are not enough; the name itself has to be there.
    if (!found) {
        throw UsageError("--function " + std::to_string(n) + ": the dictionary holds no FuncName" +
                         std::to_string(n));
    }
    // Sorted by number, since dictionary order need not follow it. The names are then renumbered
    // without gaps: editing function 2 of 1, 2 and 3 gives a count of 2, with function 3's name
    // under number 2.
    std::sort(otherNames.begin(), otherNames.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    function->setItem(Variant(keys::kOperation), Variant(int16_t{1}));
    function->setItem(Variant(keys::kFuncCount), Variant(static_cast<int16_t>(otherNames.size())));
    for (std::size_t i = 0; i < otherNames.size(); ++i) {
        function->setItem(Variant(numberedKey(keys::kFuncName, static_cast<int32_t>(i + 1))),
                          otherNames[i].second);
    }
    return function;
}

}  // namespace kelvarin::cli
