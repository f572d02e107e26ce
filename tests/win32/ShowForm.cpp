// Shows the renderers' test form in the native dialog for the window-manager test that minimizes
// it from outside (iconify-check.sh): keeps the dialog running until the file named by its
// argument exists (20 s at most), and exits 0 when the dialog is neither minimized nor hidden
// then.
#include <windows.h>

#include <cstdio>

#include "frontends/win32/FormRenderer.h"
#include "frontends/win32/FormWindow.h"
#include "tests/support/RendererTestForm.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvarin_win32_show_form STOP-FILE\n");
        return 2;
    }
    kelvarin::test::TestForm f;
    kelvarin::win32::FormWindow window;
    kelvarin::win32::FormRenderer renderer(f.form, window);
    f.form.show();
    window.show();
    window.processPending();
    const DWORD end = GetTickCount() + 20000;
    while (GetTickCount() < end && !window.finished() &&
           GetFileAttributesA(argv[1]) == INVALID_FILE_ATTRIBUTES) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        window.processPending();
    }
    const bool shown = IsWindowVisible(window.hwnd()) && !IsIconic(window.hwnd());
    std::printf("%s\n", shown ? "still shown" : "hidden");
    return shown ? 0 : 1;
}
