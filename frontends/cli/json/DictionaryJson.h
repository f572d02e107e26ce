// Reading the host dictionary in the JSON contract: [{"key": K, "type": T, "value": V}, ...].
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "automation/Dictionary.h"

namespace kelvarin::cli {

using Json = nlohmann::ordered_json;

// Reads an IN.json document ({"dictionary": [...]}; other members are ignored) into a new
// dictionary, in the document's order. Raises UsageError naming `source` and the line for text
// that is not JSON, a member name repeated in one object, a missing or mistyped member, a key
// that appears twice, an unknown type, an integer out of its range, a number that is not finite
// or a date that is not valid.
std::shared_ptr<Dictionary> readDictionaryJson(std::string_view json, const std::string& source);

}  // namespace kelvarin::cli
