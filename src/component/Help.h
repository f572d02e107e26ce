// The compiled help file beside the host tool, and opening a topic in it.
#pragma once

#include <cstdint>

#include "automation/Text.h"

namespace kelvarin {

inline constexpr char16_t kHelpFileName[] = u"FunctionPluginHelp.chm";
inline constexpr char16_t kHelpNotAvailable[] = u"Vintrel online help is not available.";

// gsHelpFile = the folder part of sVintrelRoot (up to its last path separator; none gives the
// bare file name) + kHelpFileName; gbHelpAvailable = whether that file exists. A failing
// existence test raises, leaving the new gsHelpFile and the previous gbHelpAvailable.
void locateHelpFile(const Text& sVintrelRoot);

// Opens the topic with the given context number when help is available; otherwise shows
// kHelpNotAvailable with the default title. Raises what the help viewer or the box raise.
void showHelpTopic(uintptr_t owner, int32_t context);

}  // namespace kelvarin
