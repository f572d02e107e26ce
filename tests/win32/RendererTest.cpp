// The renderer against a form of every kind of control, under a real window system: windows of
// the right class where the twips put them, windows that follow what code sets, and synthetic
// input (posted mouse, key and character messages) reaching the form's events through its
// driver.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, whose types it uses
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "automation/AutomationError.h"
#include "frontends/win32/ControlWindows.h"
#include "frontends/win32/FormRenderer.h"
#include "frontends/win32/FormWindow.h"
#include "frontends/win32/GridWindow.h"
#include "frontends/win32/WideText.h"
#include "frontends/win32/Win32ModalHost.h"
#include "tests/support/ModalHostContract.h"
#include "tests/support/RendererTestForm.h"

namespace kelvarin::win32 {
namespace {

using Log = std::vector<std::string>;

// The buffer starts zeroed, so a failed call gives an empty string, and a name over 63 characters
// would come back cut short.
std::wstring className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A window's rectangle relative to the dialog's client area.
RECT inDialog(HWND window, HWND dialog) {
    RECT r{};
    GetWindowRect(window, &r);
    // A null source window means screen coordinates, and the count of 2 maps the RECT as its two
    // corner points.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool sameRect(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

// Prints left, top, width and height, not the four edges: {227, 8, 307, 33} reads "{227, 8, 80,
// 25}". Keep this in mind when comparing a failure message with the edge values in the tables.
std::string describe(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right - r.left) + ", " + std::to_string(r.bottom - r.top) + "}";
}

// Where the text of a rectangle of a window is drawn on the screen: the dark pixels' columns.
struct Ink {
    // Columns count from the left edge of the measured area, both ends inclusive; -1 means no dark
    // pixel was found.
    int left = -1;
    int right = -1;
    int count = 0;
};

// Repaints the window, copies the area (in the window's client coordinates) into a bitmap whose
// memory can be read directly, and scans that for dark pixels.
Ink inkIn(HWND window, const RECT& area) {
    // RDW_UPDATENOW paints before the call returns, so the copy below shows what the model was
    // last set to without a pump in between.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so row 0 is the top one. With 32 bits a pixel
    // the rows have no padding, and y * width + x finds a pixel.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, section);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GDI may batch the copy; the bits must not be read directly before it has been carried out.
    GdiFlush();
    Ink ink;
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[y * width + x];
            // Dark means the three channels average below 96, a sum under 288. Black text counts;
            // a smoothed edge of grey 128 sums to 384 and does not.
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 96) {
                // The first hit has to replace -1 outright, as std::min would keep it. The right
                // edge needs no such case, since any column is greater than -1.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ++ink.count;
            }
        }
    }
    // The bitmap must be out of the device context before it can be deleted, so the old one is
    // selected back first.
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return ink;
}

// Shows the test form in a real dialog for the duration of one test. Tests either change the model
// and read the native windows back, or post input to a window, pump, and read the model and the
// form's event log.
class Renderer : public ::testing::Test {
  protected:
    // The renderer is attached before the form is shown, and the pump at the end handles the
    // messages that showing left in the queue, so a test starts with a settled window.
    void SetUp() override {
        window = std::make_unique<FormWindow>();
        renderer = std::make_unique<FormRenderer>(f.form, *window);
        f.form.show();
        window->show();
        pump();
    }
    // The renderer was built on the window, so it goes first.
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    void pump() { window->processPending(); }
    HWND dialog() const { return window->hwnd(); }
    HWND hwnd(const ui::Control& control) const { return renderer->window(control)->hwnd(); }
    // The cast is unchecked; it holds because the window the renderer makes for f.grd is a
    // GridControlWindow.
    GridWindow& grid() const {
        return static_cast<GridControlWindow*>(renderer->window(f.grd))->gridWindow();
    }

    // A press and release of the left button at a point of the window, as the mouse sends them.
    void clickAt(HWND target, POINT at) {
        // Mouse messages carry client coordinates of the target window, x in the low word and y in
        // the high word.
        const LPARAM where = MAKELPARAM(at.x, at.y);
        // Posted, not sent, so that the press and release pass through the message queue and the
        // window's own processing, as real input does. Nothing has happened until the pump.
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(target, WM_LBUTTONUP, 0, where);
        pump();
    }
    void click(HWND target) {
        RECT r{};
        GetClientRect(target, &r);
        // A client rectangle starts at 0, 0, so half its right and bottom edges is the centre.
        clickAt(target, {r.right / 2, r.bottom / 2});
    }
    void clickCell(int16_t row, int16_t col) {
        // The cell's rectangle is already in the grid window's client coordinates and needs no
        // mapping.
        const RECT cell = grid().cellRect(row, col);
        clickAt(grid().hwnd(), {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
    }
    void key(HWND target, UINT virtualKey) {
        PostMessageW(target, WM_KEYDOWN, virtualKey, 1);
        // The release has bits 30 and 31 set, meaning the key was down before and is now going up,
        // with a repeat count of 1.
        PostMessageW(target, WM_KEYUP, virtualKey, 0xC0000001);
        pump();
    }
    // Posts the characters alone, without key-down messages, so typing this way leaves no KeyDown
    // entries in the form's log.
    void typeChars(HWND target, const std::wstring& text) {
        for (const wchar_t ch : text)
            PostMessageW(target, WM_CHAR, ch, 1);
        pump();
    }

    // Declared first and so destroyed last: the window and the renderer are gone before the form
    // they show.
    kelvarin::test::TestForm f;
    std::unique_ptr<FormWindow> window;
    std::unique_ptr<FormRenderer> renderer;
};

TEST_F(Renderer, EachControlHasAWindowOfItsClassAtItsTwipsInPixels) {
    HDC screen = GetDC(nullptr);
    // 1440 twips make an inch, so at 96 dots an inch a pixel is 15 twips. At another density the
    // expected rectangles would all be wrong, so the test stops here.
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96) << "the rows below count 15 twips a pixel";
    ReleaseDC(nullptr, screen);
    struct Row {
        const char* name;
        const wchar_t* className;
        RECT rect;  // left, top, right, bottom in the dialog's client area
    };
    // Containers have no windows of their own for their children: everything is placed in
    // form coordinates, every edge rounded there.
    const Row rows[] = {
        {"fraGroup", L"Button", {8, 8, 208, 108}},
        {"optOne", L"Button", {14, 22, 181, 39}},
        {"optTwo", L"Button", {14, 44, 181, 61}},
        {"chkFlag", L"Button", {14, 78, 114, 95}},
        {"lblName", L"Static", {8, 120, 75, 141}},
        {"txtName", L"Edit", {80, 120, 213, 141}},
        {"txtCount", L"Edit", {80, 173, 112, 192}},
        {"udCount", L"msctls_updown32", {112, 173, 129, 192}},
        {"cmdGo", L"Button", {227, 8, 307, 33}},
        {"grd", GridWindow::kClassName, {8, 200, 275, 283}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND w = hwnd(*f.form.find(fromUtf8(row.name)));
        EXPECT_EQ(className(w), row.className);
        // Even the controls inside the frame are direct children of the dialog, which is why their
        // rectangles can be compared in its client area.
        EXPECT_EQ(GetParent(w), dialog());
        const RECT r = inDialog(w, dialog());
        EXPECT_TRUE(sameRect(r, row.rect)) << describe(r);
    }
    // A drop-down combo box's window reaches over its list; its closed box is the model's.
    const HWND kind = hwnd(f.cboKind);
    EXPECT_EQ(className(kind), L"ComboBox");
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(kind, &info));
    const RECT box = inDialog(kind, dialog());
    EXPECT_EQ(box.left, 80);
    EXPECT_EQ(box.top, 147);
    EXPECT_EQ(box.right, 180);
    // With equal margins above and below the button, its top plus its bottom is the full closed
    // height: a margin of m gives m + (21 - m) = 21.
    EXPECT_EQ(info.rcButton.bottom + info.rcButton.top, 21) << "closed height, frame included";

    RECT client{};
    GetClientRect(dialog(), &client);
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 293);
    EXPECT_EQ(windowText(dialog()), u"Test Form");
    const LONG_PTR style = GetWindowLongPtrW(dialog(), GWL_STYLE);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) << "fixed dialog";
    EXPECT_TRUE(style & WS_SYSMENU) << "a close box";
    EXPECT_FALSE(GetWindowLongPtrW(dialog(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_NE(GetWindow(dialog(), GW_OWNER), nullptr) << "owned, so not in the task bar";
    EXPECT_FALSE(IsWindowVisible(GetWindow(dialog(), GW_OWNER))) << "by a window never shown";
    EXPECT_FALSE(IsWindowVisible(hwnd(f.txtCell)));
    EXPECT_EQ(activeFormWindow(), dialog());

    // Centred in the work area, focus rectangles and access keys always shown, OK the default.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    GetWindowRect(dialog(), &frame);
    // The sums are twice the centres, which avoids halves. The tolerance of 1 covers an odd
    // remainder: a frame 325 wide in a work area 1920 wide runs from 797 to 1122, a sum of 1919
    // against 1920.
    EXPECT_LE(std::abs((frame.left + frame.right) - (work.left + work.right)), 1);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)), 1);
    // The flags in this state say what is hidden, so zero means that both focus rectangles and
    // access keys show.
    EXPECT_EQ(SendMessageW(dialog(), WM_QUERYUISTATE, 0, 0) & (UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    // The low word is the control's identifier; the high word holds a marker that a default button
    // exists and has to be cut off.
    EXPECT_EQ(LOWORD(SendMessageW(dialog(), DM_GETDEFID, 0, 0)), GetDlgCtrlID(hwnd(f.cmdOK)));
    // Button types are numbers in the low bits, not separate flags, so the type is masked out and
    // compared whole.
    EXPECT_EQ(GetWindowLongPtrW(hwnd(f.cmdOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(GetWindowLongPtrW(hwnd(f.cmdGo), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(Renderer, WindowsShowWhatCodeSets) {
    const HWND go = hwnd(f.cmdGo);
    f.cmdGo.setCaption(u"&Run");
    EXPECT_EQ(windowText(go), u"&Run");
    f.cmdGo.move(3500, 240, 900);
    // The edges are rounded separately: 3500 / 15 is 233, 240 / 15 is 16 and (3500 + 900) / 15 is
    // 293. No height was passed, so the button keeps its 25 pixels and ends at 41.
    EXPECT_TRUE(sameRect(inDialog(go, dialog()), {233, 16, 293, 41}));
    f.form.setCaption(u"Renamed");
    EXPECT_EQ(windowText(dialog()), u"Renamed");

    f.fraGroup.setEnabled(false);
    // Windows does not pass this on by itself: the check box is a child of the dialog, not of the
    // frame, and IsWindowEnabled tells a window's own state. The renderer has to work it out from
    // the model's containers.
    EXPECT_FALSE(IsWindowEnabled(hwnd(f.chkFlag))) << "through its frame";
    EXPECT_FALSE(IsWindowEnabled(hwnd(f.optOne))) << "through its frame and panel";
    f.fraGroup.setEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(hwnd(f.chkFlag)));
    f.pnlOptions.setVisible(false);
    // The same holds for visibility, as the option button's parent window is the dialog, which
    // stays visible.
    EXPECT_FALSE(IsWindowVisible(hwnd(f.optTwo))) << "through its panel";
    f.pnlOptions.setVisible(true);
    EXPECT_TRUE(IsWindowVisible(hwnd(f.optTwo)));

    const HWND name = hwnd(f.txtName);
    f.txtName.setText(u"alpha");
    f.txtName.setSelStart(1);
    f.txtName.setSelLength(3);
    EXPECT_EQ(windowText(name), u"alpha");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(name, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    // The native selection is a start and an exclusive end, so start 1 with length 3 ends at 4.
    EXPECT_EQ(end, 4u);
    f.txtName.setFocus();
    EXPECT_EQ(GetFocus(), name) << "the focus follows the model's";

    f.optOne.setValue(true);
    f.optTwo.setValue(true);
    // Selecting the second option has cleared the first in the model, and the native button must
    // follow although code never touched it directly.
    EXPECT_EQ(SendMessageW(hwnd(f.optOne), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(hwnd(f.optTwo), BM_GETCHECK, 0, 0), BST_CHECKED);
    f.optTwo.setValue(false);
    EXPECT_EQ(SendMessageW(hwnd(f.optTwo), BM_GETCHECK, 0, 0), BST_UNCHECKED) << "none selected";
    f.chkFlag.setValue(1);
    EXPECT_EQ(SendMessageW(hwnd(f.chkFlag), BM_GETCHECK, 0, 0), BST_CHECKED);

    const HWND kind = hwnd(f.cboKind);
    f.cboKind.setListIndex(1);
    EXPECT_EQ(windowText(kind), u"Vector");
    f.cboKind.addItem(u"Matrix", 0);
    EXPECT_EQ(SendMessageW(kind, CB_GETCOUNT, 0, 0), 3);
    // The new entry goes in at index 0, so the selected "Vector" moves from 1 to 2 and stays
    // selected.
    EXPECT_EQ(SendMessageW(kind, CB_GETCURSEL, 0, 0), 2);
    f.cboKind.setText(u"free text");
    EXPECT_EQ(windowText(kind), u"free text");
    f.cboKind.clear();
    EXPECT_EQ(SendMessageW(kind, CB_GETCOUNT, 0, 0), 0);

    f.udCount.setValue(2);
    EXPECT_EQ(windowText(hwnd(f.txtCount)), u"2") << "the model writes the buddy";

    EXPECT_TRUE(IsWindowVisible(grid().verticalBar()));
    EXPECT_TRUE(IsWindowVisible(grid().horizontalBar()));
    f.grd.setTopRow(3);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    // The grid's bars are separate scroll bar controls, hence SB_CTL with the bar's own handle.
    GetScrollInfo(grid().verticalBar(), SB_CTL, &bar);
    EXPECT_EQ(bar.nPos, 3);
    // A scroll bar stops a page short of its range: the last position is nMax - nPage + 1, so a
    // maximum of 10 with a page of 4 stops at 7. This must match the model's last top row, or the
    // thumb could be dragged further than the grid goes.
    EXPECT_EQ(bar.nMax - static_cast<int>(bar.nPage) + 1, f.grd.maxTopRow()) << "the last stop";
    f.grd.setCols(2);
    EXPECT_FALSE(IsWindowVisible(grid().horizontalBar())) << "the columns fit now";
}

// The grid paints each cell's text where its alignment puts it and bold where the cell is bold.
TEST_F(Renderer, GridCellsShowTheirAlignmentAndBoldness) {
    RECT cell = grid().cellRect(2, 2);
    // The text's room, less the cell's grid lines.
    cell.right -= 1;
    cell.bottom -= 1;
    // Relative to the cell's left edge, as the ink's columns are.
    const int middle = (cell.right - cell.left) / 2;
    struct Row {
        const char* name;
        const char16_t* text;
        ui::CellAlignment alignment;
        bool inLeftHalf;
    };
    const Row rows[] = {
        {"text, default alignment", u"ab", ui::CellAlignment::General, true},
        {"number, default alignment", u"42", ui::CellAlignment::General, false},
        {"right", u"ab", ui::CellAlignment::RightCenter, false},
        {"left", u"42", ui::CellAlignment::LeftBottom, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        f.grd.setText(2, 2, row.text);
        f.grd.setCellAlignment(2, 2, row.alignment);
        const Ink ink = inkIn(grid().hwnd(), cell);
        ASSERT_GT(ink.count, 0) << "no text drawn";
        // Two checks, so that text lying across the middle fails in either case: the ink must end
        // before the middle, or begin after it.
        EXPECT_EQ(ink.right < middle, row.inLeftHalf) << ink.left << ".." << ink.right;
        EXPECT_EQ(ink.left > middle, !row.inLeftHalf) << ink.left << ".." << ink.right;
    }
    // The last row left the cell left-aligned; both weights below are measured under the default
    // alignment.
    f.grd.setCellAlignment(2, 2, ui::CellAlignment::General);
    // Bold shows: letters run wider, and the row marker, whose bold face comes out thinner and
    // smoothed grey at this size, is darker.
    struct BoldRow {
        const char* name;
        const char16_t* text;
        // Which measure must grow with bold: the span between the outermost dark columns, or the
        // number of dark pixels. A row claims only the one that holds for its text.
        bool wider;
        bool darker;
    };
    const BoldRow boldRows[] = {
        {"letters", u"IIIII", true, false},
        {"row marker", u">>", false, true},
    };
    for (const BoldRow& row : boldRows) {
        SCOPED_TRACE(row.name);
        f.grd.setText(2, 2, row.text);
        // The row before left the cell bold, so the regular measurement has to clear it first.
        f.grd.setCellBold(2, 2, false);
        const Ink regular = inkIn(grid().hwnd(), cell);
        f.grd.setCellBold(2, 2, true);
        const Ink bold = inkIn(grid().hwnd(), cell);
        if (row.wider) {
            EXPECT_GT(bold.right - bold.left, regular.right - regular.left);
        }
        if (row.darker) {
            EXPECT_GT(bold.count, regular.count);
        }
    }
}

TEST_F(Renderer, AControlPlacedOverGridCellsBecomesTheGridsChildAndCoversTheCell) {
    // Positions that are no multiples of 15 twips, so every edge is rounded.
    f.grd.move(127, 3007);
    // Scrolled by a column, so the cells tried below also prove that the scroll offset enters both
    // rectangles.
    f.grd.setLeftCol(2);
    for (const auto& [row, col] : {std::pair<int16_t, int16_t>{1, 2}, {3, 3}, {2, 4}}) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
        // The model gives the cell in twips of the form, and the editor is placed there as form
        // code would do it. The renderer's pixels for the editor must then agree with the grid's
        // own pixels for the cell, though the two are reached by separate conversions.
        const ui::Rect cell = f.grd.cellFormRect(row, col);
        f.txtCell.move(cell.left, cell.top, cell.width, cell.height);
        f.txtCell.setVisible(true);
        EXPECT_EQ(GetParent(hwnd(f.txtCell)), grid().hwnd()) << "clipped by the grid";
        RECT covered{};
        GetWindowRect(hwnd(f.txtCell), &covered);
        RECT drawn = grid().cellRect(row, col);
        // Both rectangles are compared in screen coordinates, since the editor's parent changes
        // during the test.
        MapWindowPoints(grid().hwnd(), nullptr, reinterpret_cast<POINT*>(&drawn), 2);
        EXPECT_TRUE(sameRect(covered, drawn)) << describe(covered) << " " << describe(drawn);
    }
    // A top of 1100 twips is pixel 73, well above the grid, which starts at pixel 200.
    f.txtCell.move(3400, 1100);
    EXPECT_EQ(GetParent(hwnd(f.txtCell)), dialog()) << "back on the dialog off the grid";
    f.txtCell.setVisible(false);
}

// An editor over a cell that the grid shows only in part shows only over the cell area, never
// over the scroll bars beside it.
TEST_F(Renderer, AnInCellEditorIsClippedToTheGridsCellArea) {
    const RECT client = grid().clientRect();
    // Finds the first shown cell, headings excluded, that the right or the bottom edge of the cell
    // area cuts through: it begins inside the edge and ends beyond it. With no such cell the
    // result is empty, and the assertion in the loop fails instead of skipping the case.
    const auto crossing = [&](bool rightEdge) -> std::optional<ui::CellRef> {
        for (const ui::CellRef& cell : f.grd.shownCells()) {
            const RECT r = grid().cellRect(cell.row, cell.col);
            if (cell.row >= 1 && cell.col >= 1 &&
                (rightEdge ? r.left < client.right && r.right > client.right && r.top >= 0
                           : r.top < client.bottom && r.bottom > client.bottom))
                return cell;
        }
        return std::nullopt;
    };
    struct Row {
        const char* name;
        std::optional<ui::CellRef> cell;
        bool clipped;
    };
    const Row rows[] = {
        {"whole", ui::CellRef{1, 1}, false},
        {"partly under the vertical bar", crossing(true), true},
        {"partly under the horizontal bar", crossing(false), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.cell) << "the form has such a cell";
        const ui::Rect cell = f.grd.cellFormRect(row.cell->row, row.cell->col);
        f.txtCell.move(cell.left, cell.top, cell.width, cell.height);
        f.txtCell.setVisible(true);
        const HWND editor = hwnd(f.txtCell);
        ASSERT_EQ(GetParent(editor), grid().hwnd());
        RECT placed{};
        GetWindowRect(editor, &placed);
        MapWindowPoints(nullptr, grid().hwnd(), reinterpret_cast<POINT*>(&placed), 2);
        RECT shown{};
        // ERROR here means that the window has no region, so it shows whole.
        if (GetWindowRgnBox(editor, &shown) == ERROR) {
            shown = placed;
        } else {
            // A region is measured from the window's own corner. For an editor at 230, 33, a
            // region box of {0, 0, 40, 17} becomes {230, 33, 270, 50} in the grid's coordinates.
            OffsetRect(&shown, placed.left, placed.top);
        }
        RECT expected{};
        IntersectRect(&expected, &placed, &client);
        EXPECT_TRUE(sameRect(shown, expected)) << describe(shown) << " " << describe(expected);
        // Keeps the rows honest: an editor meant to be cut must really reach past the cell area,
        // and the whole one must not.
        EXPECT_EQ(!sameRect(placed, expected), row.clipped);
    }
    f.txtCell.move(3400, 1100);
    RECT box{};
    // The region has to be removed when the editor leaves the grid, or it would stay cut to the
    // shape of its last cell.
    EXPECT_EQ(GetWindowRgnBox(hwnd(f.txtCell), &box), ERROR) << "whole again off the grid";
    f.txtCell.setVisible(false);
}

TEST_F(Renderer, ClicksReachTheFormsEvents) {
    click(hwnd(f.cmdGo));
    EXPECT_EQ(f.form.focused(), &f.cmdGo);
    // Right of the caption, as the whole control takes clicks.
    RECT flag{};
    GetClientRect(hwnd(f.chkFlag), &flag);
    clickAt(hwnd(f.chkFlag), {flag.right - 3, flag.bottom / 2});
    EXPECT_EQ(SendMessageW(hwnd(f.chkFlag), BM_GETCHECK, 0, 0), BST_CHECKED);
    clickAt(hwnd(f.chkFlag), {flag.right - 3, flag.bottom / 2});
    EXPECT_EQ(SendMessageW(hwnd(f.chkFlag), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    click(hwnd(f.optTwo));
    click(hwnd(f.optTwo));
    EXPECT_EQ(SendMessageW(hwnd(f.optTwo), BM_GETCHECK, 0, 0), BST_CHECKED)
        << "a second click leaves a selected option selected";
    click(hwnd(f.txtName));
    EXPECT_EQ(f.form.focused(), &f.txtName);
    EXPECT_EQ(GetFocus(), hwnd(f.txtName));
    // The option was clicked twice but logs one Click, as the second click changed nothing. The
    // check box logs its new value both times.
    EXPECT_EQ(f.log, (Log{"cmdGo_Click", "chkFlag_Click 1", "chkFlag_Click 0", "optTwo_Click",
                          "txtName_Click"}));
}

TEST_F(Renderer, TypingReachesTheModelAndKeepsTheCaret) {
    f.txtName.setText(u"abcd");
    const HWND name = hwnd(f.txtName);
    SetFocus(name);
    // An empty selection puts the caret between "b" and "c".
    SendMessageW(name, EM_SETSEL, 2, 2);
    typeChars(name, L"XY");
    EXPECT_EQ(f.txtName.text(), u"abXYcd");
    EXPECT_EQ(windowText(name), u"abXYcd");
    DWORD caret = 0;
    // With nothing selected the start is the caret, so the end is not asked for. Two characters
    // typed at 2 leave it at 4.
    SendMessageW(name, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    EXPECT_EQ(caret, 4u) << "not moved to the end by the model's echo";
}

TEST_F(Renderer, TheComboBoxIsPickedByKeyboardAndTypedInto) {
    const HWND kind = hwnd(f.cboKind);
    SetFocus(kind);
    // Typing goes to the combo box's edit field, a window of its own inside it, so keys are posted
    // there and not to the combo box.
    const HWND field = static_cast<ComboBoxWindow*>(renderer->window(f.cboKind))->editField();
    ASSERT_EQ(GetFocus(), field);
    key(field, VK_DOWN);
    key(field, VK_DOWN);
    EXPECT_EQ(f.cboKind.listIndex(), 1);
    // Places the caret after the six letters of "Vector" and drops any selection, so that the
    // character is appended and replaces nothing.
    SendMessageW(field, EM_SETSEL, 6, 6);
    typeChars(field, L"!");
    EXPECT_EQ(f.cboKind.text(), u"Vector!");
    EXPECT_EQ(f.cboKind.listIndex(), -1) << "typed text selects no entry";
    EXPECT_EQ(windowText(kind), u"Vector!");
    // With no entry selected, Up lands on the first one.
    key(field, VK_UP);
    EXPECT_EQ(f.cboKind.listIndex(), 0);
    EXPECT_EQ(windowText(kind), u"Scalar");
    // The typed "!" leaves no entry: Click comes from picking in the list, not from editing the
    // text.
    EXPECT_EQ(f.log, (Log{"KeyDown 40,0", "cboKind_Click Scalar", "KeyDown 40,0",
                          "cboKind_Click Vector", "KeyDown 38,0", "cboKind_Click Scalar"}));
}

// As the platform's own combo box takes it: the list closes, the form never sees the key.
TEST_F(Renderer, EscapeOnADroppedListClosesOnlyTheList) {
    const HWND kind = hwnd(f.cboKind);
    const HWND field = static_cast<ComboBoxWindow*>(renderer->window(f.cboKind))->editField();
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing and get both
        // windows as arguments.
        void (*drop)(HWND kind, HWND field);
    };
    const Row rows[] = {
        {"Alt+Down",
         [](HWND, HWND field) {
             // Bit 29 says that Alt is held; the release below adds bits 30 and 31 to it.
             PostMessageW(field, WM_SYSKEYDOWN, VK_DOWN, 0x20000001);
             PostMessageW(field, WM_SYSKEYUP, VK_DOWN, 0xE0000001);
         }},
        {"its arrow", [](HWND kind, HWND) { SendMessageW(kind, CB_SHOWDROPDOWN, TRUE, 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetFocus(field);
        row.drop(kind, field);
        pump();
        // Without an open list the Escape below would test nothing and would unload the form.
        ASSERT_NE(SendMessageW(kind, CB_GETDROPPEDSTATE, 0, 0), 0);
        // Opening the list may have logged keys of its own; what counts is what Escape adds.
        f.log.clear();
        key(field, VK_ESCAPE);
        EXPECT_EQ(SendMessageW(kind, CB_GETDROPPEDSTATE, 0, 0), 0);
        EXPECT_TRUE(f.form.isLoaded());
        EXPECT_EQ(f.log, Log{}) << "the form never saw the key";
    }
    key(field, VK_ESCAPE);
    EXPECT_FALSE(f.form.isLoaded()) << "with the list closed, Escape is the form's again";
    EXPECT_EQ(f.log, (Log{"KeyDown 27,0", "Unload code"}));
}

TEST_F(Renderer, ArrowKeysAmongOptionButtonsChooseOnce) {
    // The click both selects the first option and gives it the focus the arrow key starts from.
    click(hwnd(f.optOne));
    key(hwnd(f.optOne), VK_DOWN);
    EXPECT_EQ(GetFocus(), hwnd(f.optTwo));
    EXPECT_EQ(SendMessageW(hwnd(f.optTwo), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(hwnd(f.optOne), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    key(hwnd(f.optTwo), VK_UP);
    EXPECT_EQ(GetFocus(), hwnd(f.optOne));
    // One Click for each move. The focus change and the new selection must not both raise it.
    EXPECT_EQ(f.log, (Log{"optOne_Click", "KeyDown 40,0", "optTwo_Click", "KeyDown 38,0",
                          "optOne_Click"}));
}

TEST_F(Renderer, TheUpDownStepsItsBuddy) {
    const HWND arrows = hwnd(f.udCount);
    RECT r{};
    GetClientRect(arrows, &r);
    // The upper half of the control steps up and the lower half down; a quarter and three quarters
    // of the height are the middles of the two halves.
    const POINT up{r.right / 2, r.bottom / 4};
    const POINT down{r.right / 2, r.bottom * 3 / 4};
    clickAt(arrows, up);
    clickAt(arrows, up);
    clickAt(arrows, down);
    // Up, up, down: 1, 2, then back to 1.
    EXPECT_EQ(windowText(hwnd(f.txtCount)), u"1");
    EXPECT_EQ(f.udCount.value(), 1);
    for (int i = 0; i < 5; ++i)
        clickAt(arrows, up);
    // Five more steps from 1 would reach 6, but the value stops at 3.
    EXPECT_EQ(f.udCount.value(), 3) << "the model's maximum holds";
}

TEST_F(Renderer, GridCellClicksAndScrollBarsReachTheGrid) {
    clickCell(2, 3);
    EXPECT_EQ(f.form.focused(), &f.grd);
    EXPECT_EQ(GetFocus(), grid().hwnd());
    // A scroll bar control names itself in lParam, which is how the message differs from one for a
    // window's built-in bar.
    SendMessageW(grid().hwnd(), WM_VSCROLL, SB_LINEDOWN,
                 reinterpret_cast<LPARAM>(grid().verticalBar()));
    EXPECT_EQ(f.grd.topRow(), 2);
    // A heading cell makes the cell of the top row current.
    clickCell(0, 2);
    // With the top row at 2, the rectangle of row 1 lies behind the heading, so a hit test at its
    // centre must give the heading cell that is seen there.
    EXPECT_EQ(grid().cellAt({(grid().cellRect(1, 1).left + grid().cellRect(1, 1).right) / 2,
                             (grid().cellRect(1, 1).top + grid().cellRect(1, 1).bottom) / 2}),
              (ui::CellRef{0, 1}))
        << "row 1 is scrolled out, under the heading row";
    // The code has the same value as SB_RIGHT, as SB_LINEDOWN has that of SB_LINERIGHT, so on the
    // horizontal bar these mean the far end and one column to the right.
    SendMessageW(grid().hwnd(), WM_HSCROLL, SB_BOTTOM,
                 reinterpret_cast<LPARAM>(grid().horizontalBar()));
    EXPECT_EQ(f.grd.leftCol(), f.grd.maxLeftCol());
    SendMessageW(grid().hwnd(), WM_HSCROLL, SB_LINEDOWN,
                 reinterpret_cast<LPARAM>(grid().horizontalBar()));
    EXPECT_EQ(f.grd.leftCol(), f.grd.maxLeftCol()) << "no further than the model goes";
    // The step past the last column logs no Scroll, as the position did not change. The click on
    // the heading is logged as 2,2 because the top row was 2 by then.
    EXPECT_EQ(f.log, (Log{"grd_Click 2,3", "grd_Scroll 2,1", "grd_Click 2,2",
                          "grd_Scroll 2," + std::to_string(f.grd.maxLeftCol())}));
}

TEST_F(Renderer, GridKeysMoveAndOpenTheCurrentCellOnce) {
    // Adds the grid's cell changes to the same log, so their order among keys and clicks is tested
    // too.
    f.grd.onRowColChange([this] {
        f.log.push_back("grd_RowColChange " + std::to_string(f.grd.row()) + "," +
                        std::to_string(f.grd.col()));
    });
    clickCell(1, 1);
    key(grid().hwnd(), VK_DOWN);
    key(grid().hwnd(), VK_RETURN);
    // The first click logs no change, so cell 1,1 was current already. Down changes the cell
    // without a Click, and Enter raises a Click on the current cell without moving it.
    EXPECT_EQ(f.log, (Log{"grd_Click 1,1", "KeyDown 40,0", "grd_RowColChange 2,1", "KeyDown 13,0",
                          "grd_Click 2,1"}));
}

TEST_F(Renderer, FocusMovesMadeOnScreenReachTheModel) {
    click(hwnd(f.txtName));
    key(hwnd(f.txtName), VK_TAB);
    EXPECT_TRUE(IsChild(hwnd(f.cboKind), GetFocus())) << "Tab went on to the combo box's field";
    EXPECT_EQ(f.form.focused(), &f.cboKind);
    // Bit 29 marks Alt as held. The message goes to the window with the focus, and the dialog has
    // to find which label owns the letter.
    PostMessageW(GetFocus(), WM_SYSCHAR, 'n', 1 << 29);
    pump();
    EXPECT_EQ(GetFocus(), hwnd(f.txtName)) << "the label's access key";
    EXPECT_EQ(f.form.focused(), &f.txtName);
    clickCell(1, 1);
    EXPECT_EQ(f.form.focused(), &f.grd);
    EXPECT_EQ(f.log, (Log{"txtName_Click", "KeyDown 9,0", "grd_Click 1,1"}))
        << "no Click on the way";
}

// Pressed once: by the model, never by the native button as well.
TEST_F(Renderer, EnterAndSpaceOnAFocusedButtonPressItOnce) {
    click(hwnd(f.cmdGo));
    f.log.clear();
    key(hwnd(f.cmdGo), VK_SPACE);
    key(hwnd(f.cmdGo), VK_RETURN);
    // The helper posts both press and release. A native button acts on the release of Space, so a
    // second press by it would show here as an extra Click.
    EXPECT_EQ(f.log, (Log{"KeyDown 32,0", "cmdGo_Click", "KeyDown 13,0", "cmdGo_Click"}));
    EXPECT_TRUE(f.form.isLoaded()) << "Enter presses the focused button, not the default one";
}

TEST_F(Renderer, KeysGoToTheFormFirst) {
    const HWND name = hwnd(f.txtName);
    click(name);
    // No character is posted here: the key press has to be translated into one, and without Shift
    // that gives the "a" checked at the end.
    key(name, 'A');
    key(name, VK_RETURN);
    EXPECT_TRUE(f.form.isLoaded()) << "Enter presses no default button";
    key(name, VK_ESCAPE);
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_TRUE(window->finished());
    EXPECT_EQ(f.log, (Log{"txtName_Click", "KeyDown 65,0", "KeyDown 13,0", "KeyDown 27,0",
                          "Unload code"}));
    EXPECT_EQ(f.txtName.text(), u"a") << "a key the form leaves alone goes on to the control";
}

TEST_F(Renderer, AccessKeysReachButtonsAndCheckBoxes) {
    // Posted to a text box that has nothing to do with the letter, so the button is reached by the
    // dialog's search for access keys.
    PostMessageW(hwnd(f.txtName), WM_SYSCHAR, 'g', 1 << 29);
    pump();
    PostMessageW(hwnd(f.txtName), WM_SYSCHAR, 'f', 1 << 29);
    pump();
    EXPECT_EQ(f.log, (Log{"cmdGo_Click", "chkFlag_Click 1"}));
}

TEST_F(Renderer, TheCloseBoxUnloadsTheForm) {
    PostMessageW(dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    pump();
    // The log tells a close by the user from an unload by the form's code, which Escape causes in
    // the tests above.
    EXPECT_EQ(f.log, (Log{"Unload close box"}));
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_TRUE(window->finished());
}

// The dialog has no minimize button, but a window manager may offer minimize anyway; once
// minimized, nothing would bring it back (it is out of the task bar and its owner never shows).
TEST_F(Renderer, AMinimizedDialogComesBackAtOnce) {
    struct Row {
        const char* name;
        void (*minimize)(HWND);
    };
    // The command passes through the dialog's procedure before anything happens and can be refused
    // there. ShowWindow minimizes without that command, so the dialog has to notice the change and
    // undo it.
    const Row rows[] = {
        {"the system menu's command",
         [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
        {"minimized by another program", [](HWND d) { ShowWindow(d, SW_MINIMIZE); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.minimize(dialog());
        pump();
        EXPECT_FALSE(IsIconic(dialog()));
        EXPECT_TRUE(IsWindowVisible(dialog()));
        EXPECT_TRUE(f.form.isLoaded());
    }
}

TEST_F(Renderer, AFailureInAHandlerClosesTheFormAndIsKept) {
    // Takes the place of the form's own handler, which is why no cmdGo_Click appears in the log at
    // the end.
    f.cmdGo.onClick([] { throw AutomationError(err::kInvalidCall, u"broken handler"); });
    click(hwnd(f.cmdGo));
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_TRUE(window->finished());
    // Rethrowing an empty exception pointer is undefined, so the test must stop here if nothing
    // was kept.
    ASSERT_TRUE(renderer->failure());
    try {
        std::rethrow_exception(renderer->failure());
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.description(), u"broken handler");
    }
    // The form is unloaded as by its close box, so its Unload handler still runs after the
    // failure.
    EXPECT_EQ(f.log, (Log{"Unload close box"}));
}

// A timer procedure gets no pointer of the caller's, so it shares its findings with the test
// through these globals.
HWND gSeenByTimer = nullptr;
HWND gOtherWindow = nullptr;
// Starts as true, the failing answer, so the test cannot pass unless the timer saw the window
// disabled.
bool gOtherEnabledWhileRunning = true;

void CALLBACK closeTheRunningForm(HWND, UINT, UINT_PTR, DWORD) {
    gSeenByTimer = activeFormWindow();
    // No form is up yet; a later tick tries again.
    if (gSeenByTimer == nullptr)
        return;
    gOtherEnabledWhileRunning = IsWindowEnabled(gOtherWindow) != FALSE;
    // Posted, so the form closes from the modal loop after this callback has returned, not from
    // inside it.
    PostMessageW(gSeenByTimer, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The modal host's own loop, ended from inside it by a timer as a person's close box would.
TEST(Win32ModalHost, RunsTheFormUntilItUnloadsThenReturns) {
    kelvarin::test::TestForm f;
    gSeenByTimer = nullptr;
    // A window of the host on the same thread, which the modal dialog has no owner link to.
    gOtherWindow = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                   200, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(gOtherWindow, nullptr);
    // Without a window the identifier passed in is ignored, and the returned one is needed to stop
    // the timer. It ticks only while this thread handles messages, which here is the modal loop.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &closeTheRunningForm);
    // Blocks until the form unloads, so the timer has to be running already; nothing else here
    // would end the loop.
    Win32ModalHost().runModal(f.form);
    KillTimer(nullptr, timer);
    ASSERT_NE(gSeenByTimer, nullptr);
    // The handle is kept just for this question; its window no longer exists.
    EXPECT_FALSE(IsWindow(gSeenByTimer)) << "the dialog is gone";
    EXPECT_FALSE(gOtherEnabledWhileRunning) << "the host's window waits while the form runs";
    EXPECT_TRUE(IsWindowEnabled(gOtherWindow)) << "and takes input again afterwards";
    DestroyWindow(gOtherWindow);
    EXPECT_EQ(activeFormWindow(), nullptr);
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_EQ(f.log, (Log{"Unload close box"}));
}

}  // namespace
}  // namespace kelvarin::win32

namespace kelvarin::test {
// Runs the test suite shared by modal hosts against this one. It stands in the suite's own
// namespace, where the macro looks for its registered tests.
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ModalHostContract, win32::Win32ModalHost);
}  // namespace kelvarin::test
