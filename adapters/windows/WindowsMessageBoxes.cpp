// Message boxes through MessageBoxW, owned by the editor's window when it runs.
#include "adapters/windows/WindowsMessageBoxes.h"

#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsErrors.h"

namespace kelvarin::windows {
namespace {

UINT styleOf(const MessageBoxRequest& request, bool owned) {
    UINT style = (owned ? MB_APPLMODAL : MB_TASKMODAL) | MB_SETFOREGROUND;
    style |= request.buttons == MsgButtons::OkCancel ? MB_OKCANCEL : MB_OK;
    switch (request.icon) {
        case MsgIcon::Exclamation:
            style |= MB_ICONEXCLAMATION;
            break;
        case MsgIcon::Information:
            style |= MB_ICONINFORMATION;
            break;
        case MsgIcon::None:
            break;
    }
    return style;
}

// MessageBoxW stops at a NUL; the text and title must not lose what follows one silently.
Text withoutNul(Text text) {
    for (char16_t& c : text) {
        if (c == u'\0')
            c = u' ';
    }
    return text;
}

}  // namespace

MsgAnswer WindowsMessageBoxes::show(const MessageBoxRequest& request) {
    const Text text = withoutNul(request.text);
    const Text title = withoutNul(request.title);
    const HWND owner = currentOwner(m_owner);
    const int answer =
        MessageBoxW(owner, wide(text), wide(title), styleOf(request, owner != nullptr));
    if (answer == 0 || answer == -1)
        throw systemError(u"The message box could not be shown");
    if (request.buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return answer == IDOK ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

}  // namespace kelvarin::windows
