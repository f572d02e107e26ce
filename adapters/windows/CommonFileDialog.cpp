// The file-open dialog with its owner, filter and failure reporting.
#include "adapters/windows/CommonFileDialog.h"

#include <algorithm>
#include <string>

#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/AutomationError.h"

namespace kelvarin::windows {
namespace {

// Long paths fit; the dialog reports a name that does not as FNERR_BUFFERTOOSMALL.
constexpr DWORD kPathCapacity = 32768;

// Takes the lowest four bits each turn and puts the digit in front: 0x2A gives "A", then "2A". The
// test comes last so that 0 still yields "0"; there is no padding.
Text hexText(DWORD value) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    Text text;
    do {
        text.insert(text.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return text;
}

}  // namespace

// "Text|*.txt" and "Text|*.txt|" both become Text, NUL, *.txt, NUL, NUL: the first NUL after the
// loop is added only when no bar supplied it. An empty filter gives just two NULs.
std::wstring dialogFilter(const Text& filter) {
    std::wstring result;
    for (char16_t c : filter)
        result.push_back(c == u'|' ? L'\0' : static_cast<wchar_t>(c));
    if (result.empty() || result.back() != L'\0')
        result.push_back(L'\0');
    result.push_back(L'\0');
    return result;
}

Text CommonFileDialog::showOpen(const FileOpenRequest& request) {
    std::wstring path(kPathCapacity, L'\0');
    // At most 32767 characters are copied, so the zero-filled buffer keeps a terminating NUL for
    // the dialog to read.
    const std::size_t initial =
        std::min<std::size_t>(request.initialFileName.size(), kPathCapacity - 1);
    std::copy_n(request.initialFileName.begin(), initial, path.begin());
    const std::wstring filter = dialogFilter(request.filter);
    const Text title = request.title;

    // The structure holds bare pointers into path, filter and title, so these locals must stay
    // alive and unchanged in size until the dialog returns.
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = currentOwner(m_owner);
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathCapacity;
    dialog.lpstrTitle = title.empty() ? nullptr : wide(title);
    dialog.Flags = static_cast<DWORD>(request.flags);
    // The dialog writes the chosen name over the initial one; only the part before the first NUL
    // is returned, not the whole buffer.
    if (GetOpenFileNameW(&dialog))
        return fromWide(path.c_str(), wcslen(path.c_str()));
    const DWORD failure = CommDlgExtendedError();
    if (failure == 0)
        return {};
    throw AutomationError(err::kInvalidCall, u"The file dialog could not be shown (error 0x" +
                                                 hexText(failure) + u")");
}

}  // namespace kelvarin::windows
