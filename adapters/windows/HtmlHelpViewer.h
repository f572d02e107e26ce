// Compiled HTML help through HtmlHelpA, from hhctrl.ocx loaded on first use.
#pragma once

#include "platform/HelpService.h"

namespace kelvarin::windows {

// The library stays loaded once it is: a help window it opened outlives the call. A system
// without it raises error 5 ("HTML Help is not installed") on use.
class HtmlHelpViewer final : public HelpService {
  public:
    uintptr_t showHelp(uintptr_t owner, const Text& path, uint32_t command,
                       int32_t context) override;
};

// Text in the active code page, as the ANSI functions take it (characters it lacks become the
// code page's default character).
std::string toActiveCodePage(const Text& text);

}  // namespace kelvarin::windows
