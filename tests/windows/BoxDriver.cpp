// Answers the boxes and file dialogs another program shows, as a user would, and checks what
// they said. Each line of the script is one window to wait for:
//
//   TITLE <tab> ANSWER [<tab> EXPECTED TEXT]
//
// ANSWER is "ok", "cancel" or "open PATH" (a file dialog: the path typed as the file name, then
// Open). EXPECTED TEXT is the box's text with "\n" for each line break and "\t" for a tab. Every
// window handled is written to the log as "TITLE | TEXT". The exit status is the number of steps
// that failed (a window that never came or said something else); the run stops at the first that
// never came.
//
//   kelvarin_box_driver SCRIPT LOG [SECONDS PER STEP]
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Step {
    std::wstring title;
    std::wstring answer;
    std::wstring expected;
    bool checksText = false;
};

std::wstring fromUtf8(const std::string& text) {
    if (text.empty())
        return {};
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string toUtf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n,
                        nullptr, nullptr);
    return narrow;
}

// Line breaks and tabs as the script writes them: CR LF, CR or LF each become "\n", a tab "\t".
std::wstring escaped(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\t') {
            out += L"\\t";
        } else if (text[i] == L'\r' || text[i] == L'\n') {
            out += L"\\n";
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<Step> readScript(const char* path) {
    std::vector<Step> steps;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        std::string field;
        while (std::getline(parts, field, '\t'))
            fields.push_back(field);
        Step step;
        step.title = fromUtf8(fields.size() > 0 ? fields[0] : "");
        step.answer = fromUtf8(fields.size() > 1 ? fields[1] : "ok");
        if (fields.size() > 2) {
            step.expected = fromUtf8(fields[2]);
            step.checksText = true;
        }
        steps.push_back(step);
    }
    return steps;
}

std::wstring textOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

struct Search {
    const std::wstring* title;
    HWND found;
    HWND other;  // a dialog with another title
};

bool isDialog(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring(name) == L"#32770";
}

BOOL CALLBACK matchTitle(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (!IsWindowVisible(window))
        return TRUE;
    if (textOf(window) == *search->title) {
        search->found = window;
        return FALSE;
    }
    if (isDialog(window))
        search->other = window;
    return TRUE;
}

// The window with this title; a dialog with another title that stays up for two seconds
// instead is handed back as unexpected.
HWND waitFor(const std::wstring& title, DWORD milliseconds, HWND& unexpected) {
    const DWORD start = GetTickCount();
    HWND seen = nullptr;
    DWORD seenSince = 0;
    unexpected = nullptr;
    while (GetTickCount() - start < milliseconds) {
        Search search{&title, nullptr, nullptr};
        EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        if (search.other != seen) {
            seen = search.other;
            seenSince = GetTickCount();
        } else if (seen && GetTickCount() - seenSince > 2000) {
            unexpected = seen;
            return nullptr;
        }
        Sleep(100);
    }
    return nullptr;
}

void press(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// The file name field: the Explorer-style combo box, else the old dialog's edit control.
bool typeFileName(HWND dialog, const std::wstring& path) {
    for (int id : {0x47C, 0x480}) {
        if (HWND field = GetDlgItem(dialog, id)) {
            SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelvarin_box_driver SCRIPT LOG [SECONDS PER STEP]\n");
        return 100;
    }
    const std::vector<Step> steps = readScript(argv[1]);
    std::ofstream log(argv[2], std::ios::binary);
    const DWORD perStep = (argc > 3 ? static_cast<DWORD>(std::atoi(argv[3])) : 30) * 1000;
    int failures = 0;
    for (const Step& step : steps) {
        HWND unexpected = nullptr;
        HWND window = waitFor(step.title, perStep, unexpected);
        if (unexpected) {
            const HWND label = GetDlgItem(unexpected, 0xFFFF);
            log << "UNEXPECTED " << toUtf8(textOf(unexpected)) << " | "
                << toUtf8(label ? escaped(textOf(label)) : L"") << "\n";
            std::fprintf(stderr, "box driver: '%s' came while waiting for '%s'; cancelled\n",
                         toUtf8(textOf(unexpected)).c_str(), toUtf8(step.title).c_str());
            press(unexpected, IDCANCEL);
            return failures + 1;
        }
        if (!window) {
            log << "MISSING " << toUtf8(step.title) << "\n";
            std::fprintf(stderr, "box driver: no window titled '%s' came\n",
                         toUtf8(step.title).c_str());
            return failures + 1;
        }
        Sleep(200);  // let the window finish its set-up before it is read and answered
        const HWND label = GetDlgItem(window, 0xFFFF);
        const std::wstring text = label ? escaped(textOf(label)) : L"";
        log << toUtf8(step.title) << " | " << toUtf8(text) << "\n";
        log.flush();
        if (step.checksText && text != step.expected) {
            ++failures;
            std::fprintf(stderr, "box driver: '%s' said '%s', expected '%s'\n",
                         toUtf8(step.title).c_str(), toUtf8(text).c_str(),
                         toUtf8(step.expected).c_str());
        }
        if (step.answer.rfind(L"open ", 0) == 0) {
            if (!typeFileName(window, step.answer.substr(5))) {
                ++failures;
                std::fprintf(stderr, "box driver: '%s' has no file name field\n",
                             toUtf8(step.title).c_str());
            }
            press(window, IDOK);
        } else {
            press(window, step.answer == L"cancel" ? IDCANCEL : IDOK);
        }
        const DWORD start = GetTickCount();
        while (IsWindow(window) && IsWindowVisible(window) && GetTickCount() - start < perStep)
            Sleep(50);
    }
    return failures;
}
