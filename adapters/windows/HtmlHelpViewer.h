// Compiled HTML help through HtmlHelpA, from hhctrl.ocx loaded on first use.
#pragma once

#include "adapters/windows/DialogOwner.h"
#include "platform/HelpService.h"

namespace kelvarin::windows {

// The library stays loaded once it is: a help window it opened outlives the call. A system
// without it raises error 5 ("HTML Help is not installed") on use. A caller that names no owner
// (the editor's Help button, which has no window of its own) gets the owner's window, if any.
class HtmlHelpViewer final : public HelpService {
  public:
    explicit HtmlHelpViewer(DialogOwner owner = {}) : m_owner(std::move(owner)) {}
    uintptr_t showHelp(uintptr_t owner, const Text& path, uint32_t command,
                       int32_t context) override;

  private:
    DialogOwner m_owner;
};

// Text in the active code page, as the ANSI functions take it (characters it lacks become the
// code page's default character).
std::string toActiveCodePage(const Text& text);

}  // namespace kelvarin::windows
