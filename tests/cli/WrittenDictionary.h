// The "dictionary" member of the result object as the commands write it, parsed back.
#pragma once

#include <sstream>

#include "frontends/cli/json/DictionaryJson.h"
#include "frontends/cli/json/ResultJson.h"

namespace kelvarin::cli {

inline Json writtenDictionary(const HostDictionary& dictionary) {
    std::ostringstream out;
    writeResultJson(out, Json::array(), dictionary);
    return Json::parse(out.str()).at("dictionary");
}

}  // namespace kelvarin::cli
