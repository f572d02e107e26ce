// Shows the renderers' test form in the native dialog for a while, for the window-manager test
// that minimizes it from outside (iconify-check.sh): prints "shown", keeps the dialog running for
// the given milliseconds, and exits 0 when the dialog is neither minimized nor hidden then.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "frontends/win32/FormRenderer.h"
#include "frontends/win32/FormWindow.h"
#include "tests/support/RendererTestForm.h"

int main(int argc, char** argv) {
    const DWORD milliseconds = argc > 1 ? static_cast<DWORD>(std::atoi(argv[1])) : 5000;
    kelvarin::test::TestForm f;
    kelvarin::win32::FormWindow window;
    kelvarin::win32::FormRenderer renderer(f.form, window);
    f.form.show();
    window.show();
    window.processPending();
    std::printf("shown\n");
    std::fflush(stdout);
    const DWORD end = GetTickCount() + milliseconds;
    while (GetTickCount() < end && !window.finished()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        window.processPending();
    }
    const bool shown = IsWindowVisible(window.hwnd()) && !IsIconic(window.hwnd());
    std::printf("%s\n", shown ? "still shown" : "hidden");
    return shown ? 0 : 1;
}
