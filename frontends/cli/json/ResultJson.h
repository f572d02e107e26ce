// The result of the import and edit commands in the JSON contract, written as it is produced.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "automation/HostDictionary.h"

namespace kelvarin::cli {

// {"transcript": TRANSCRIPT, "dictionary": [{"key": K, "type": T, "value": V}, ...]} and a line
// break, laid out as nlohmann's dump(2) lays it out, the items written one at a time with no
// document of the whole. Text keys only (the only kind a host program creates). A key that is not
// text (error 13) or a date outside 0100-01-01 to 9999-12-31 (std::range_error) raises before
// anything is written.
void writeResultJson(std::ostream& out, const nlohmann::ordered_json& transcript,
                     const HostDictionary& dictionary);
// The same with the transcript's `count` entries made one at a time by entry(i), so that no
// document of the whole transcript is held either.
void writeResultJson(std::ostream& out, std::size_t count,
                     const std::function<nlohmann::ordered_json(std::size_t)>& entry,
                     const HostDictionary& dictionary);

// The compact JSON form of one value, as it appears in the "value" member. A date outside the
// range above raises std::range_error.
std::string valueJsonText(const Variant& value);

}  // namespace kelvarin::cli
