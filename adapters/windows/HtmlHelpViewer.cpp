// Opening a help topic with HtmlHelpA, hhctrl.ocx loaded when first needed.
#include "adapters/windows/HtmlHelpViewer.h"

#include <mutex>
#include <string>

#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/AutomationError.h"

namespace kelvarin::windows {
namespace {

using HtmlHelpA = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

// Loads the library once, even when several threads ask together. A failed load or lookup is
// remembered as well: entry stays null and later calls do not try again. The library is never
// unloaded, so the pointer stays valid.
HtmlHelpA helpEntry() {
    static std::once_flag loaded;
    static HtmlHelpA entry = nullptr;
    std::call_once(loaded, [] {
        if (HMODULE library = LoadLibraryW(L"hhctrl.ocx"))
            entry = reinterpret_cast<HtmlHelpA>(
                reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpA")));
    });
    return entry;
}

}  // namespace

// Converts in two passes, the first only measuring. The length is given explicitly, so needed
// counts no terminating NUL; std::string adds its own. Bytes and characters can differ: "é" takes
// one byte in code page 1252 but two in UTF-8. Empty text, or a failed measurement, gives an empty
// string.
std::string toActiveCodePage(const Text& text) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int needed =
        WideCharToMultiByte(CP_ACP, 0, wide(text), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return {};
    std::string narrow(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide(text), length, narrow.data(), needed, nullptr, nullptr);
    return narrow;
}

// An owner passed by the caller wins; only 0 falls back to the window m_owner names. The result is
// the help window's handle, 0 when HtmlHelpA returns none, which raises no error here.
uintptr_t HtmlHelpViewer::showHelp(uintptr_t owner, const Text& path, uint32_t command,
                                   int32_t context) {
    const HtmlHelpA entry = helpEntry();
    if (!entry)
        throw AutomationError(err::kInvalidCall, u"HTML Help is not installed");
    const std::string narrowPath = toActiveCodePage(path);
    // The context travels sign-extended: -1 stays -1.
    const HWND parent = owner != 0 ? reinterpret_cast<HWND>(owner) : currentOwner(m_owner);
    const HWND window = entry(parent, narrowPath.c_str(), command,
                              static_cast<DWORD_PTR>(static_cast<INT_PTR>(context)));
    return reinterpret_cast<uintptr_t>(window);
}

}  // namespace kelvarin::windows
