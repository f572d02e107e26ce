// A UI client of the native editor, driving it from another process as a person would: it finds
// the dialog and its controls by caption and class, clicks at their places and at grid cells'
// rectangles, types characters, picks from the drop-down list, presses keys, answers message
// boxes by title, reads what a screen reader reads and takes screenshots. Nothing but window
// messages, the screen and Active Accessibility.
//
//   kelvarin_ui_client SCRIPT [SCREENSHOT-FOLDER]
//
// SCRIPT holds the actions of the kelvarin program's action scripts (click, type, pick, key,
// close; control names as there), plus lines of its own:
//   box TITLE | TEXT   wait for a message box with that title, check its text (\r and \n stand
//                      for CR and LF, as the kelvarin program's JSON writes them), press its OK
//   files TITLE        wait for a file dialog with that title owned by the editor, cancel it
//   shot FILE          check that no control's caption is clipped and no two controls overlap
//                      and that a screen reader reads each control's name, then save the
//                      dialog's picture as FILE.png in SCREENSHOT-FOLDER, if given
// It waits for the editor's dialog, runs the script and then waits for the dialog to close;
// the exit status is 0 when every step was done, 1 otherwise.
#include <windows.h>
// after windows.h, whose types they use
#include <commctrl.h>
#include <gdiplus.h>
#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "frontends/win32/GridWindow.h"

namespace {

// mingw-w64's 64-bit liboleacc.a links IID_IAccessible to an import thunk, whose bytes are code
// and not the GUID: the header's own GUID instead.
const IID& kAccessibleIid = __uuidof(IAccessible);

using kelvarin::win32::GridWindow;
using kelvarin::win32::kGridGetCellCorner;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::wstring widen(const std::string& utf8) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string narrow(const std::wstring& wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                        nullptr, nullptr);
    return utf8;
}

std::string unescaped(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            plain.push_back(text[++i] == 'r' ? '\r' : '\n');
        } else {
            plain.push_back(text[i]);
        }
    }
    return plain;
}

std::wstring textOf(HWND window) {
    wchar_t buffer[1024] = {};
    // WM_GETTEXT crosses processes; GetWindowText does not read other processes' controls.
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
    return buffer;
}

// A caption as it reads, without its access-key marks.
std::wstring withoutAccessMarks(const std::wstring& caption) {
    std::wstring shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&' && i + 1 < caption.size())
            ++i;
        shown.push_back(caption[i]);
    }
    return shown;
}

// The name a screen reader reads for a window, through the editor's process.
std::optional<std::wstring> accessibleNameOf(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessibleIid,
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return std::nullopt;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT read = object->get_accName(self, &name);
    object->Release();
    std::wstring text = name != nullptr ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    if (FAILED(read))
        return std::nullopt;
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

bool sameClass(HWND window, const wchar_t* name) {
    return lstrcmpiW(classOf(window).c_str(), name) == 0;
}

// Gives the editor's thread time for what was posted to it. A sent message overtakes posted
// ones, so this is no guarantee: each action that depends on an earlier one waits for what it
// needs to see (a window, the focus) itself.
void settle(HWND dialog) {
    for (int i = 0; i < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
    }
}

template <class Find>
auto waitFor(Find find, const std::string& what, int milliseconds = 10000) {
    for (int waited = 0;; waited += 50) {
        if (auto found = find())
            return found;
        if (waited >= milliseconds)
            throw Failure("not found within " + std::to_string(milliseconds / 1000) +
                          " s: " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

BOOL CALLBACK collectChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> descendants(HWND parent) {
    std::vector<HWND> all;
    EnumChildWindows(parent, &collectChild, reinterpret_cast<LPARAM>(&all));
    return all;
}

HWND topLevel(const wchar_t* title) {
    return FindWindowW(L"#32770", title);
}

// Where each control of the editor is found, by what a person sees of it.
struct Locator {
    const char* name;
    const wchar_t* className;
    const wchar_t* caption;  // the control's own caption
    const wchar_t* label;    // or the caption of the label before it
    const wchar_t* frame;    // or the caption of the frame around it
    bool hosted;             // or a visible window over a grid's cells
    wchar_t accessKey;       // the access key that reaches it without a click, 0 for none
};

constexpr Locator kLocators[] = {
    {"txtFuncName", L"Edit", nullptr, L"&Name:", nullptr, false, L'n'},
    {"txtFuncDesc", L"Edit", nullptr, L"D&escription:", nullptr, false, L'e'},
    {"txtRepCnt", L"Edit", nullptr, L"Repeat Count:", nullptr, false, 0},
    {"udRepCnt", UPDOWN_CLASSW, nullptr, L"Repeat Count:", nullptr, false, 0},
    {"edtGrid", L"Edit", nullptr, nullptr, nullptr, true, 0},
    {"cbGrid", L"ComboBox", nullptr, nullptr, nullptr, true, 0},
    {"grdParams", GridWindow::kClassName, nullptr, nullptr, L"Parameter List", false, 0},
    {"grdProps", GridWindow::kClassName, nullptr, nullptr, L"Property List", false, 0},
    {"cbxRFunc", L"Button", L"R Function", nullptr, nullptr, false, 0},
    {"radSimple", L"Button", L"&Simple: Process data one record at a time", nullptr, nullptr, false,
     0},
    {"radTable", L"Button", L"Ta&ble: Process entire table", nullptr, nullptr, false, 0},
    {"radAgg", L"Button", L"A&ggregation: Process table with dimensionality", nullptr, nullptr,
     false, 0},
    {"cmdAddParam", L"Button", L"&Add", nullptr, nullptr, false, 0},
    {"cmdDelParam", L"Button", L"De&lete", nullptr, nullptr, false, 0},
    {"cmdMvParamUp", L"Button", L"&Move Up", nullptr, nullptr, false, 0},
    {"cmdMvParamDwn", L"Button", L"Mo&ve Down", nullptr, nullptr, false, 0},
    {"cmdAddProp", L"Button", L"A&dd", nullptr, nullptr, false, 0},
    {"cmdDelProp", L"Button", L"Dele&te", nullptr, nullptr, false, 0},
    {"cmdMvPropUp", L"Button", L"Move &Up", nullptr, nullptr, false, 0},
    {"cmdMvPropDwn", L"Button", L"Move Do&wn", nullptr, nullptr, false, 0},
    {"OKButton", L"Button", L"&OK", nullptr, nullptr, false, 0},
    {"CancelButton", L"Button", L"Cancel", nullptr, nullptr, false, 0},
    {"cmdHelp", L"Button", L"Hel&p", nullptr, nullptr, false, 0},
};

const Locator& locator(const std::string& name) {
    for (const Locator& each : kLocators) {
        if (name == each.name)
            return each;
    }
    throw Failure("no such control in the editor: " + name);
}

RECT screenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

bool inside(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class Client {
  public:
    explicit Client(std::wstring shots) : m_shots(std::move(shots)) {}

    void run(std::istream& script) {
        m_dialog = waitFor(
            [] {
                HWND found = topLevel(L"Add Function");
                return found != nullptr ? found : topLevel(L"Edit Function");
            },
            "the editor's dialog", 30000);
        std::printf("dialog: %s\n", narrow(textOf(m_dialog)).c_str());
        settle(m_dialog);
        std::string line;
        int number = 0;
        while (std::getline(script, line)) {
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::string action = line.substr(0, line.find('#'));
            if (action.find_first_not_of(" \t") == std::string::npos)
                continue;
            std::printf("%d: %s\n", number, line.c_str());
            std::fflush(stdout);
            try {
                perform(line);
            } catch (const Failure& failure) {
                throw Failure("line " + std::to_string(number) + ": " + failure.what());
            }
            settle(m_dialog);
        }
        waitFor([&] { return IsWindow(m_dialog) ? nullptr : m_dialog; }, "the dialog's end");
    }

    // After a failure: the host must not wait for a dialog nobody drives any more.
    void abandon() const {
        if (m_dialog == nullptr)
            return;
        for (int i = 0; i < 20 && IsWindow(m_dialog); ++i) {
            if (HWND box = GetWindow(m_dialog, GW_ENABLEDPOPUP); box != nullptr && box != m_dialog)
                PostMessageW(box, WM_CLOSE, 0, 0);
            PostMessageW(m_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }

  private:
    void perform(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        std::string name;
        words >> verb >> name;
        if (verb == "click") {
            int row = -1;
            int col = -1;
            if (words >> row >> col) {
                clickCell(find(name), row, col);
            } else {
                clickCentre(find(name));
            }
        } else if (verb == "type") {
            const std::size_t at = line.find(name) + name.size();
            type(name, at < line.size() ? line.substr(at + 1) : std::string());
        } else if (verb == "pick") {
            pick(find(name), std::stoi(line.substr(line.find(name) + name.size())));
        } else if (verb == "key") {
            key(static_cast<UINT>(std::stoi(name)));
        } else if (verb == "close") {
            PostMessageW(m_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (verb == "box") {
            const std::string rest = line.substr(line.find(' ') + 1);
            const std::size_t bar = rest.find(" | ");
            if (bar == std::string::npos)
                throw Failure("box needs TITLE | TEXT");
            answerBox(widen(rest.substr(0, bar)), widen(unescaped(rest.substr(bar + 3))));
        } else if (verb == "files") {
            cancelFileDialog(widen(line.substr(line.find(' ') + 1)));
        } else if (verb == "shot") {
            checkLayout();
            checkNames();
            if (!m_shots.empty())
                screenshot(widen(name));
        } else {
            throw Failure("unknown action: " + verb);
        }
    }

    HWND find(const std::string& name) const {
        const Locator& where = locator(name);
        return waitFor([&] { return lookUp(where); }, name, 5000);
    }

    HWND lookUp(const Locator& where) const {
        const std::vector<HWND> all = descendants(m_dialog);
        for (std::size_t i = 0; i < all.size(); ++i) {
            const HWND w = all[i];
            if (!IsWindowVisible(w) || !sameClass(w, where.className))
                continue;
            if (where.caption != nullptr && textOf(w) == where.caption)
                return w;
            if (where.hosted && sameClass(GetParent(w), GridWindow::kClassName))
                return w;
            if (where.frame != nullptr) {
                for (const HWND frame : all) {
                    if (sameClass(frame, L"Button") && textOf(frame) == where.frame &&
                        inside(screenRect(frame), screenRect(w))) {
                        return w;
                    }
                }
            }
        }
        if (where.label != nullptr) {
            // The control that follows its label in the tab order.
            for (HWND w = GetWindow(m_dialog, GW_CHILD); w != nullptr;
                 w = GetWindow(w, GW_HWNDNEXT)) {
                if (!sameClass(w, L"Static") || textOf(w) != where.label)
                    continue;
                for (HWND next = GetWindow(w, GW_HWNDNEXT); next != nullptr;
                     next = GetWindow(next, GW_HWNDNEXT)) {
                    if (sameClass(next, where.className))
                        return IsWindowVisible(next) ? next : nullptr;
                }
            }
        }
        return nullptr;
    }

    static void clickAt(HWND target, POINT at) {
        const LPARAM where = MAKELPARAM(at.x, at.y);
        PostMessageW(target, WM_MOUSEMOVE, 0, where);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(target, WM_LBUTTONUP, 0, where);
    }

    static void clickCentre(HWND target) {
        RECT r{};
        GetClientRect(target, &r);
        clickAt(target, {r.right / 2, r.bottom / 2});
    }

    static void clickCell(HWND grid, int row, int col) {
        const WPARAM cell = MAKEWPARAM(row, col);
        const LRESULT topLeft = SendMessageW(grid, kGridGetCellCorner, cell, 0);
        const LRESULT bottomRight = SendMessageW(grid, kGridGetCellCorner, cell, 1);
        if (topLeft == -1 || bottomRight == -1) {
            throw Failure("cell " + std::to_string(row) + "," + std::to_string(col) +
                          " is not shown");
        }
        clickAt(
            grid,
            {(static_cast<short>(LOWORD(topLeft)) + static_cast<short>(LOWORD(bottomRight))) / 2,
             (static_cast<short>(HIWORD(topLeft)) + static_cast<short>(HIWORD(bottomRight))) / 2});
    }

    HWND focused() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetWindowThreadProcessId(m_dialog, nullptr), &info);
        return info.hwndFocus != nullptr ? info.hwndFocus : m_dialog;
    }

    // Reaches the box by its access key, or else by a click, selects all and types.
    void type(const std::string& name, const std::string& text) {
        const Locator& where = locator(name);
        HWND target = find(name);
        if (where.accessKey != 0) {
            PostMessageW(m_dialog, WM_SYSCHAR, where.accessKey, 1 << 29);
            settle(m_dialog);
        } else if (!where.hosted) {
            clickCentre(target);
            settle(m_dialog);
        }
        if (sameClass(target, L"ComboBox")) {
            target = FindWindowExW(target, nullptr, L"Edit", nullptr);
            if (target == nullptr)
                throw Failure(name + " has no edit field");
        }
        waitFor([&] { return focused() == target ? target : nullptr; }, "the focus in " + name,
                3000);
        SendMessageW(target, EM_SETSEL, 0, -1);
        for (const wchar_t ch : widen(text))
            PostMessageW(target, WM_CHAR, ch, 1);
        if (text.empty())
            PostMessageW(target, WM_CHAR, VK_BACK, 1);
    }

    // Opens the list and clicks the entry in it.
    void pick(HWND combo, int index) const {
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        settle(m_dialog);
        // The open list is a pop-up window of the editor's thread.
        const HWND list = waitFor(
            [&] {
                HWND found = nullptr;
                EnumThreadWindows(GetWindowThreadProcessId(m_dialog, nullptr), &findOpenList,
                                  reinterpret_cast<LPARAM>(&found));
                return found;
            },
            "the open drop-down list", 3000);
        const auto itemHeight = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
        const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
        clickAt(list, {10, (index - top) * itemHeight + itemHeight / 2});
    }

    static BOOL CALLBACK findOpenList(HWND window, LPARAM found) {
        if (sameClass(window, L"ComboLBox") && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    void key(UINT code) const {
        const HWND target = focused();
        PostMessageW(target, WM_KEYDOWN, code, 1);
        PostMessageW(target, WM_KEYUP, code, 0xC0000001);
    }

    void answerBox(const std::wstring& title, const std::wstring& text) {
        const HWND box = waitFor([&] { return topLevel(title.c_str()); }, narrow(title));
        std::wstring shown;
        HWND ok = nullptr;
        for (const HWND child : descendants(box)) {
            if (sameClass(child, L"Static") && !textOf(child).empty())
                shown = textOf(child);
            if (sameClass(child, L"Button") && textOf(child) == L"OK")
                ok = child;
        }
        if (GetWindow(box, GW_OWNER) != m_dialog)
            throw Failure("the box is not owned by the editor's window");
        if (shown != text)
            throw Failure("the box says \"" + narrow(shown) + "\"");
        if (ok == nullptr)
            throw Failure("the box has no OK button");
        clickCentre(ok);
        waitFor([&] { return IsWindow(box) ? nullptr : box; }, "the box's end");
    }

    void cancelFileDialog(const std::wstring& title) {
        const HWND dialog = waitFor([&] { return topLevel(title.c_str()); }, narrow(title));
        if (GetWindow(dialog, GW_OWNER) != m_dialog)
            throw Failure("the file dialog is not owned by the editor's window");
        HWND cancel = nullptr;
        for (const HWND child : descendants(dialog)) {
            if (sameClass(child, L"Button") && textOf(child) == L"Cancel")
                cancel = child;
        }
        if (cancel == nullptr)
            throw Failure("the file dialog has no Cancel button");
        clickCentre(cancel);
        waitFor([&] { return IsWindow(dialog) ? nullptr : dialog; }, "the file dialog's end");
    }

    // At any dpi: each caption fits its control in the dialog's font, each control lies inside
    // the dialog's client area and inside any frame it reaches into, and no two controls but a
    // frame and what it holds overlap.
    void checkLayout() const {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ oldFont = SelectObject(dc, font);
        TEXTMETRICW text{};
        GetTextMetricsW(dc, &text);
        struct Placed {
            HWND window;
            RECT rect;
            bool frame;
        };
        std::vector<Placed> placed;
        RECT client{};
        GetClientRect(m_dialog, &client);
        std::string problems;
        const auto problem = [&](HWND w, const std::string& what) {
            problems += "\n  " + narrow(classOf(w)) + " \"" + narrow(textOf(w)) + "\": " + what;
        };
        for (HWND w = GetWindow(m_dialog, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
            if (!IsWindowVisible(w))
                continue;
            RECT r = screenRect(w);
            MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&r), 2);
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(w, GWL_STYLE));
            const bool button = sameClass(w, L"Button");
            const bool frame = button && (style & BS_TYPEMASK) == BS_GROUPBOX;
            if (!inside(client, r))
                problem(w, "outside the dialog");
            const std::wstring caption = textOf(w);
            const bool label = sameClass(w, L"Static");
            RECT needed{0, 0, 0, 0};
            DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
                      DT_SINGLELINE | DT_CALCRECT);
            // A label takes only the room its text needs (the designed ones reach a pixel into
            // the text box beside them).
            placed.push_back({w,
                              label ? RECT{r.left, r.top, std::min(r.right, r.left + needed.right),
                                           std::min(r.bottom, r.top + needed.bottom)}
                                    : r,
                              frame});
            if (!(button || label) || caption.empty())
                continue;
            int room = r.right - r.left;
            const auto kind = style & BS_TYPEMASK;
            if (frame) {
                room -= 2 * text.tmAveCharWidth;
            } else if (button && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX ||
                                  kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON)) {
                room -= GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE);
            } else if (button) {
                room -= 2 * GetSystemMetrics(SM_CXEDGE);
            }
            if (needed.right > room) {
                problem(w, "caption " + std::to_string(needed.right) + " px wide in " +
                               std::to_string(room));
            }
            if (!frame && needed.bottom > r.bottom - r.top) {
                problem(w, "caption " + std::to_string(needed.bottom) + " px high in " +
                               std::to_string(r.bottom - r.top));
            }
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& a = placed[i];
                const Placed& b = placed[j];
                RECT common{};
                if (!IntersectRect(&common, &a.rect, &b.rect))
                    continue;
                if (a.frame != b.frame) {
                    const Placed& frame = a.frame ? a : b;
                    const Placed& held = a.frame ? b : a;
                    if (!inside(frame.rect, held.rect))
                        problem(held.window, "reaches out of its frame");
                    continue;
                }
                if (!a.frame)
                    problem(a.window, "overlaps \"" + narrow(textOf(b.window)) + "\"");
            }
        }
        SelectObject(dc, oldFont);
        DeleteDC(dc);
        DeleteObject(font);
        if (!problems.empty())
            throw Failure("the layout at " + std::to_string(text.tmHeight) +
                          " px text:" + problems);
    }

    // Each control shown is named by what a person reads for it: its caption, the label before
    // it, or for a grid its frame's caption.
    void checkNames() const {
        std::string problems;
        for (const Locator& where : kLocators) {
            if (where.hosted)
                continue;
            const HWND w = lookUp(where);
            if (w == nullptr)
                continue;
            const wchar_t* shown = where.caption != nullptr ? where.caption
                                   : where.label != nullptr ? where.label
                                                            : where.frame;
            const std::wstring expected = withoutAccessMarks(shown);
            const std::optional<std::wstring> name = accessibleNameOf(w);
            if (!name) {
                problems += std::string("\n  ") + where.name + ": no accessible object";
            } else if (*name != expected) {
                problems += std::string("\n  ") + where.name + ": named \"" + narrow(*name) +
                            "\", not \"" + narrow(expected) + "\"";
            }
        }
        if (!problems.empty())
            throw Failure("accessible names:" + problems);
    }

    void screenshot(const std::wstring& file) const {
        const RECT r = screenRect(m_dialog);
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
        SelectObject(memory, old);
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
        Gdiplus::GpBitmap* image = nullptr;
        Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image);
        // The PNG encoder.
        const CLSID png = {
            0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
        const std::wstring path = m_shots + L"\\" + file + L".png";
        const Gdiplus::GpStatus saved =
            Gdiplus::DllExports::GdipSaveImageToFile(image, path.c_str(), &png, nullptr);
        Gdiplus::DllExports::GdipDisposeImage(image);
        Gdiplus::GdiplusShutdown(token);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        if (saved != Gdiplus::Ok)
            throw Failure("the screenshot could not be saved: " + narrow(path));
    }

    std::wstring m_shots;
    HWND m_dialog = nullptr;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvarin_ui_client SCRIPT [SCREENSHOT-FOLDER]\n");
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::fprintf(stderr, "kelvarin_ui_client: cannot read %s\n", narrow(argv[1]).c_str());
        return 2;
    }
    // Accessible objects of the editor's process reach this one through COM.
    CoInitialize(nullptr);
    Client client(argc > 2 ? argv[2] : L"");
    try {
        client.run(script);
    } catch (const Failure& failure) {
        std::printf("FAILED: %s\n", failure.what());
        client.abandon();
        return 1;
    }
    std::printf("done\n");
    return 0;
}
