// What assistive technology reads of the native windows, through the same calls a screen reader
// makes (AccessibleObjectFromWindow and window events): the grid's table, rows and cells, its
// focus and selection, and the names of the other controls.
#include <gtest/gtest.h>
#include <windows.h>
// after windows.h, whose types they use
#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

#include "adapters/windows/ComRef.h"
#include "frontends/win32/ControlWindows.h"
#include "frontends/win32/FormRenderer.h"
#include "frontends/win32/FormWindow.h"
#include "frontends/win32/GridAccessible.h"
#include "frontends/win32/GridWindow.h"
#include "tests/support/AccessibleTestForm.h"

namespace kelvarin::win32 {
namespace {

// mingw-w64's 64-bit liboleacc.a links IID_IAccessible to an import thunk, whose bytes are code
// and not the GUID: the header's own GUID instead.
const IID& kAccessibleIid = __uuidof(IAccessible);

using test::AccessibleForm;

// Reads native windows through IAccessible and compares the answers with the form's controls and
// with the cells as drawn. The fixture shows a form through FormRenderer and FormWindow and hooks
// this process's window events, which recordEvent gathers in gEvents. Changes to the form and
// posted keys take effect in the windows, and their events arrive, while pump() handles messages,
// so tests pump before they compare. Rows are addressed by their position counted from 1, cells by
// GridAccessibility::cellId.
VARIANT child(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Takes over the string and frees it, so a caller must not use the BSTR again. Null gives an empty
// string, and the length comes from the BSTR itself, not from a terminator.
std::wstring take(BSTR text) {
    std::wstring result = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return result;
}

std::wstring nameOf(IAccessible& object, LONG id) {
    BSTR name = nullptr;
    object.get_accName(child(id), &name);
    return take(name);
}

std::wstring valueOf(IAccessible& object, LONG id) {
    BSTR value = nullptr;
    object.get_accValue(child(id), &value);
    return take(value);
}

LONG roleOf(IAccessible& object, LONG id) {
    VARIANT role;
    // Starts out as VT_EMPTY, so a call that fills in nothing, or a role given as text, comes back
    // as -1.
    VariantInit(&role);
    object.get_accRole(child(id), &role);
    return role.vt == VT_I4 ? role.lVal : -1;
}

LONG stateOf(IAccessible& object, LONG id) {
    VARIANT state;
    VariantInit(&state);
    object.get_accState(child(id), &state);
    return state.vt == VT_I4 ? state.lVal : -1;
}

// The object a window gives assistive technology, as a screen reader asks for it.
using Accessible = windows::ComRef<IAccessible>;

// The result code is dropped: on failure the reference stays empty, and callers assert on it
// before use.
Accessible objectOf(HWND window) {
    Accessible object;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessibleIid,
                               object.outVoid());
    return object;
}

struct Event {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
    bool operator==(const Event&) const = default;
};
// Global because a window event hook passes its callback no pointer of the caller's.
std::vector<Event> gEvents;

// As an out-of-context hook it is called on the thread that set it, while that thread handles
// messages. The vector therefore needs no lock, but nothing arrives without a pump.
void CALLBACK recordEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG childId, DWORD,
                          DWORD) {
    gEvents.push_back({event, window, object, childId});
}

class Accessibility : public ::testing::Test {
  protected:
    void SetUp() override {
        CoInitialize(nullptr);
        window = std::make_unique<FormWindow>();
        renderer = std::make_unique<FormRenderer>(f.form, *window);
        f.form.show();
        window->show();
        pump();
        // The range runs from focus to value change and takes in selection between them. Setting
        // the hook after the first pump keeps the events of opening the window out of the record.
        hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, &recordEvent,
                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        gEvents.clear();
    }
    void TearDown() override {
        UnhookWinEvent(hook);
        // The renderer was built on the window, so it goes first, and COM is closed only after
        // both. The renderer may already be gone when a test has reset it, which does no harm.
        renderer.reset();
        window.reset();
        CoUninitialize();
    }

    void pump() { window->processPending(); }
    HWND hwnd(const ui::Control& control) const { return renderer->window(control)->hwnd(); }
    GridWindow& grid() const {
        // The cast is unchecked and holds because the control asked for is the form's grid.
        return static_cast<GridControlWindow*>(renderer->window(f.grd))->gridWindow();
    }
    // Events about the grid only, of the kinds a screen reader follows there.
    std::vector<Event> gridEvents() const {
        std::vector<Event> seen;
        for (const Event& e : gEvents) {
            if (e.window == grid().hwnd())
                seen.push_back(e);
        }
        return seen;
    }

    // Declared first and so destroyed last: the renderer refers to this form.
    AccessibleForm f;
    std::unique_ptr<FormWindow> window;
    std::unique_ptr<FormRenderer> renderer;
    HWINEVENTHOOK hook = nullptr;
};

TEST_F(Accessibility, TheGridIsATableOfRowsOfCellsNamedByTheirHeadings) {
    const Accessible table = objectOf(grid().hwnd());
    ASSERT_TRUE(table);
    EXPECT_EQ(roleOf(*table, CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(nameOf(*table, CHILDID_SELF), L"Parameter List") << "its frame's caption";
    long rows = 0;
    EXPECT_EQ(table->get_accChildCount(&rows), S_OK);
    EXPECT_EQ(rows, 3);

    windows::ComRef<IDispatch> second;
    // Children count from 1 and the heading row is one of them, so row 2 is child 3.
    ASSERT_EQ(table->get_accChild(child(3), second.out()), S_OK) << "child 3 is row 2";
    const Accessible row = second.query<IAccessible>(kAccessibleIid);
    ASSERT_TRUE(row);
    EXPECT_EQ(roleOf(*row, CHILDID_SELF), ROLE_SYSTEM_ROW);
    long cells = 0;
    row->get_accChildCount(&cells);
    EXPECT_EQ(cells, 3);
    EXPECT_TRUE(stateOf(*row, CHILDID_SELF) & STATE_SYSTEM_SELECTED) << "the marked row";

    struct Cell {
        const char* name;
        int16_t row;
        int16_t col;
        const wchar_t* accName;
        const wchar_t* value;
        LONG role;
        bool selected;
    };
    // Only the marker cell of the marked row reports itself as selected; the data type cell in the
    // same row 2 does not.
    const Cell rowsOfCells[] = {
        {"heading", 0, 1, L"Name", L"Name", ROLE_SYSTEM_COLUMNHEADER, false},
        {"name", 1, 1, L"Name", L"alpha", ROLE_SYSTEM_CELL, false},
        {"data type", 2, 2, L"Data Type", L"string", ROLE_SYSTEM_CELL, false},
        {"unmarked row's marker", 1, 0, L"", L"", ROLE_SYSTEM_ROWHEADER, false},
        {"marker", 2, 0, L"", L">>", ROLE_SYSTEM_ROWHEADER, true},
    };
    for (const Cell& cell : rowsOfCells) {
        SCOPED_TRACE(cell.name);
        const LONG id = GridAccessibility::cellId(cell.row, cell.col);
        windows::ComRef<IDispatch> none;
        // S_FALSE with no object means that the cell has none of its own: the caller goes on
        // asking the table, passing the cell's id.
        EXPECT_EQ(table->get_accChild(child(id), none.out()), S_FALSE) << "a simple element";
        EXPECT_EQ(nameOf(*table, id), cell.accName);
        EXPECT_EQ(valueOf(*table, id), cell.value);
        EXPECT_EQ(roleOf(*table, id), cell.role);
        EXPECT_EQ((stateOf(*table, id) & STATE_SYSTEM_SELECTED) != 0, cell.selected);
        if (cell.row == 2) {
            // Within a row, cells count from 1 as well, so column 2 is child 3 of the row.
            EXPECT_EQ(valueOf(*row, cell.col + 1), cell.value) << "the row answers alike";
        }
        long left = 0;
        long top = 0;
        long width = 0;
        long height = 0;
        ASSERT_EQ(table->accLocation(&left, &top, &width, &height, child(id)), S_OK);
        RECT drawn = grid().cellRect(cell.row, cell.col);
        // accLocation answers in screen coordinates and cellRect in those of the grid window, so
        // the rectangle is mapped as two points before comparing.
        MapWindowPoints(grid().hwnd(), nullptr, reinterpret_cast<POINT*>(&drawn), 2);
        EXPECT_EQ(left, drawn.left);
        EXPECT_EQ(top, drawn.top);
        EXPECT_EQ(width, drawn.right - drawn.left);
        EXPECT_EQ(height, drawn.bottom - drawn.top);
        VARIANT hit;
        // The way back: the middle of the cell's rectangle must lead to the id it was computed
        // from.
        ASSERT_EQ(table->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
        EXPECT_EQ(hit.lVal, id);
    }
    VARIANT selection;
    EXPECT_EQ(table->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, 3) << "row 2";
    windows::ComRef<IDispatch> bad;
    // Both ids are the first beyond the end: three rows make children 1 to 3, and three columns
    // make 0 to 2.
    EXPECT_EQ(table->get_accChild(child(4), bad.out()), E_INVALIDARG);
    EXPECT_EQ(table->get_accChild(child(GridAccessibility::cellId(1, 3)), bad.out()), E_INVALIDARG);
}

TEST_F(Accessibility, TheCurrentCellIsTheFocusAndChangesAreAnnounced) {
    const Accessible table = objectOf(grid().hwnd());
    ASSERT_TRUE(table);
    f.txtCount.setFocus();
    pump();
    VARIANT focus;
    EXPECT_EQ(table->get_accFocus(&focus), S_FALSE) << "the grid has no focus yet";

    SetFocus(grid().hwnd());
    pump();
    f.grd.setRow(1);
    f.grd.setCol(1);
    pump();
    // Forgets the events of the setup moves, so that the single focus event expected below must
    // come from the key.
    gEvents.clear();
    // Posted rather than sent, so the key passes through the message queue that pump() works off,
    // as a real one does.
    PostMessageW(grid().hwnd(), WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(grid().hwnd(), WM_KEYUP, VK_DOWN, 0xC0000001);
    pump();
    ASSERT_EQ(f.grd.row(), 2) << "the key moved the current cell";
    const LONG moved = GridAccessibility::cellId(2, 1);
    ASSERT_EQ(table->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, moved);
    EXPECT_TRUE(stateOf(*table, moved) & STATE_SYSTEM_FOCUSED);
    const LONG id = OBJID_CLIENT;
    const HWND w = grid().hwnd();
    EXPECT_EQ(gridEvents(), (std::vector<Event>{{EVENT_OBJECT_FOCUS, w, id, moved}}));

    gEvents.clear();
    f.grd.setText(2, 1, u"gamma");
    // Removing the marker announces only the changed cell. Setting it on row 1 announces the cell
    // and then the selection, with child 2 standing for row 1.
    f.grd.setText(2, 0, u"");
    f.grd.setText(1, 0, u">>");
    pump();
    EXPECT_EQ(gridEvents(), (std::vector<Event>{
                                {EVENT_OBJECT_VALUECHANGE, w, id, moved},
                                {EVENT_OBJECT_VALUECHANGE, w, id, GridAccessibility::cellId(2, 0)},
                                {EVENT_OBJECT_VALUECHANGE, w, id, GridAccessibility::cellId(1, 0)},
                                {EVENT_OBJECT_SELECTION, w, id, 2}}));
    EXPECT_EQ(valueOf(*table, moved), L"gamma");
}

TEST_F(Accessibility, AnObjectHeldAfterTheGridWentAnswersDisconnected) {
    const Accessible table = objectOf(grid().hwnd());
    ASSERT_TRUE(table);
    // Destroys the grid window while the test still holds its accessible object. The reference
    // keeps that object alive, so it must answer with an error and not reach for the grid.
    renderer.reset();
    long rows = -1;
    EXPECT_EQ(table->get_accChildCount(&rows), RPC_E_DISCONNECTED);
    BSTR name = nullptr;
    EXPECT_EQ(table->get_accName(child(CHILDID_SELF), &name), RPC_E_DISCONNECTED);
    // The out-parameter stays null on failure, so there is no string to free.
    EXPECT_EQ(name, nullptr);
}

TEST_F(Accessibility, OtherControlsAreNamedByTheirCaptionsOrLabels) {
    struct Row {
        const char* name;
        const ui::Control& control;
        const wchar_t* accName;
    };
    // The text box and the spinner have to answer with the same label text, which names the text
    // box directly and the spinner by way of it.
    const Row rows[] = {
        {"check box", f.chkR, L"R Function"},
        {"text box after its label", f.txtCount, L"Repeat Count:"},
        {"spinner of that text box", f.udCount, L"Repeat Count:"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Accessible object = objectOf(hwnd(row.control));
        ASSERT_TRUE(object);
        EXPECT_EQ(nameOf(*object, CHILDID_SELF), row.accName);
    }
}

}  // namespace
}  // namespace kelvarin::win32
