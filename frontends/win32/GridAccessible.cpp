// The grid's IAccessible objects: the table and one object per row, each answering for its own
// children from the model, and cut off when the grid window goes.
#include "frontends/win32/GridAccessible.h"

// clang-format off
#include <oleacc.h>
// clang-format on

#include <optional>
#include <string>

#include "adapters/windows/ComRef.h"
#include "frontends/win32/GridWindow.h"
#include "frontends/win32/WideText.h"
#include "ui/AccessibleName.h"
#include "ui/Change.h"
#include "ui/Grid.h"

namespace kelvarin::win32 {

// Answers screen readers by turning a child id into an Element and reading the live model for it,
// so nothing about the cells is cached here. Every GridObject holds the same Shared block, which
// the GridAccessibility destructor empties; the methods that read the model therefore test
// connected() before resolve(). Control enters through getObject(), which hands out the table, and
// get_accChild() makes row objects from there. In the other direction changed() and focusArrived()
// raise window events whose ids are the ones the table's resolve() takes apart again.
struct GridAccessibility::Shared {
    const GridWindow* window = nullptr;
    const ui::Grid* grid = nullptr;
    windows::ComRef<IAccessible> table;
};

namespace {

// mingw-w64's 64-bit liboleacc.a links IID_IAccessible to an import thunk, whose bytes are code
// and not the GUID: the header's own GUID instead.
const IID& kAccessibleIid = __uuidof(IAccessible);

using Shared = GridAccessibility::Shared;

// What a child id names, seen from one object.
struct Element {
    enum class Kind { Table, Row, Cell };
    Kind kind = Kind::Table;
    // Row and column count from 0; -1 stands where the kind has none, so a Table has neither and a
    // Row has no column.
    int16_t row = -1;
    int16_t col = -1;
};

// Empty text gives S_FALSE and a null string, the IAccessible way of saying that the property has
// no value. Otherwise the string is a fresh BSTR which the client must free.
HRESULT putText(const std::wstring& text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Passes an element back as a plain number, which the client resolves against the object it asked,
// not as an object pointer.
void putChild(LONG id, VARIANT* out) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = id;
}

// The row whose fixed cell shows text (the row marker); -1 when no row is marked.
int16_t marked(const ui::Grid& grid) {
    // Without a column there is no cell (row, 0) to ask the model about.
    if (grid.cols() < 1)
        return -1;
    // The search starts below the fixed rows, so a heading in column 0 is not taken for the
    // marker. When several rows carry text there, the topmost one counts.
    for (int16_t row = ui::Grid::kFixedRows; row < grid.rows(); ++row) {
        if (!grid.text(row, 0).empty())
            return row;
    }
    return -1;
}

// One class plays both parts, and m_row decides which: below 0 it speaks for the table, otherwise
// for that row. The same child id therefore means different things to different objects; id 1 is
// the first row to the table but the first cell to a row. Lifetime is by COM reference count, and
// a client may keep an object longer than the window lives.
class GridObject final : public IAccessible {
  public:
    // row -1: the table; otherwise that row.
    GridObject(std::shared_ptr<Shared> shared, int16_t row)
        : m_shared(std::move(shared)), m_row(row) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr)
            return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three requests.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kAccessibleIid) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_refs); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local because m_refs is gone once the object has deleted
        // itself.
        const LONG left = --m_refs;
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: clients of IAccessible call its methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr)
            return E_POINTER;
        *parent = nullptr;
        if (!connected())
            return RPC_E_DISCONNECTED;
        // A row's parent is the shared table object. The table's own parent is the standard object
        // that the system provides for the same window.
        if (m_row >= 0) {
            m_shared->table.copyTo(parent);
            return S_OK;
        }
        return AccessibleObjectFromWindow(hwnd(), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (count == nullptr)
            return E_POINTER;
        *count = 0;
        if (!connected())
            return RPC_E_DISCONNECTED;
        *count = m_row < 0 ? grid().rows() : grid().cols();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (!connected())
            return RPC_E_DISCONNECTED;
        const std::optional<Element> element = resolve(child);
        if (!element)
            return E_INVALIDARG;
        // Only the table gives out objects, and only for rows; a row asked for CHILDID_SELF fails
        // the m_row test and ends in E_INVALIDARG. Each request makes a new object, so two
        // requests for one row give different pointers. It starts with one reference, which
        // adopt() takes over and detach() passes to the client.
        if (element->kind == Element::Kind::Row && m_row < 0) {
            *out = windows::ComRef<IAccessible>::adopt(new GridObject(m_shared, element->row))
                       .detach();
            return S_OK;
        }
        // Cells are simple elements their row (and the table) answers for.
        return element->kind == Element::Kind::Cell ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // A cell is named after its column's text in row 0 and keeps its own text for the value.
        // Cell (3, 2) thus has the name text(0, 2) and the value text(3, 2). A row gets no name,
        // which putText() reports as S_FALSE.
        return answer(child, name, [&](const Element& e) -> std::wstring {
            switch (e.kind) {
                case Element::Kind::Table:
                    return wide(ui::accessibleName(grid().form(), grid()));
                case Element::Kind::Row:
                    return {};
                case Element::Kind::Cell:
                    return wide(grid().text(0, e.col));
            }
            return {};
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return answer(child, value, [&](const Element& e) -> std::wstring {
            return e.kind == Element::Kind::Cell ? wide(grid().text(e.row, e.col)) : std::wstring();
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        // The empty text still goes through answer(), so a bad child id gives E_INVALIDARG and a
        // closed grid RPC_E_DISCONNECTED; only a valid child gets S_FALSE.
        return answer(child, text, [](const Element&) { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
        return answer(child, text, [](const Element&) { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
        return answer(child, text, [](const Element&) { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override {
        return answer(child, text, [](const Element&) { return std::wstring(); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (file != nullptr)
            *file = nullptr;
        if (topic != nullptr)
            *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return answerNumber(child, role, [](const Element& e) -> LONG {
            switch (e.kind) {
                case Element::Kind::Table:
                    return ROLE_SYSTEM_TABLE;
                case Element::Kind::Row:
                    return ROLE_SYSTEM_ROW;
                case Element::Kind::Cell:
                    // The fixed rows are tested first, so a corner cell that is in both a fixed
                    // row and a fixed column counts as a column header.
                    return e.row < ui::Grid::kFixedRows   ? ROLE_SYSTEM_COLUMNHEADER
                           : e.col < ui::Grid::kFixedCols ? ROLE_SYSTEM_ROWHEADER
                                                          : ROLE_SYSTEM_CELL;
            }
            return ROLE_SYSTEM_CELL;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return answerNumber(child, state, [&](const Element& e) -> LONG {
            LONG bits = 0;
            if (!IsWindowVisible(hwnd()))
                bits |= STATE_SYSTEM_INVISIBLE;
            if (!IsWindowEnabled(hwnd()))
                bits |= STATE_SYSTEM_UNAVAILABLE;
            // Keyboard focus belongs to the window, not to a cell. The table shows it whenever the
            // window has it, and a cell only when it is also the model's current cell.
            const bool focused = GetFocus() == hwnd();
            const int16_t markedRow = marked(grid());
            switch (e.kind) {
                case Element::Kind::Table:
                    bits |= STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0);
                    break;
                case Element::Kind::Row:
                    bits |=
                        STATE_SYSTEM_SELECTABLE | (e.row == markedRow ? STATE_SYSTEM_SELECTED : 0);
                    if (!grid().rowIsVisible(e.row))
                        bits |= STATE_SYSTEM_OFFSCREEN;
                    break;
                case Element::Kind::Cell:
                    bits |= STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE;
                    if (focused && e.row == grid().row() && e.col == grid().col())
                        bits |= STATE_SYSTEM_FOCUSED;
                    // The marker column shows which row is the current one.
                    if (e.col < ui::Grid::kFixedCols && e.row >= ui::Grid::kFixedRows) {
                        bits |= STATE_SYSTEM_SELECTABLE;
                        if (e.row == markedRow)
                            bits |= STATE_SYSTEM_SELECTED;
                    }
                    // A cell is off screen as soon as either its row or its column is not visible;
                    // a row depends on the row alone.
                    if (!grid().rowIsVisible(e.row) || !grid().colIsVisible(e.col))
                        bits |= STATE_SYSTEM_OFFSCREEN;
                    break;
            }
            return bits;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr)
            return E_POINTER;
        VariantInit(focus);
        if (!connected())
            return RPC_E_DISCONNECTED;
        // S_FALSE with the VARIANT left empty tells the client that nothing inside this object has
        // the focus.
        if (GetFocus() != hwnd())
            return S_FALSE;
        const int16_t row = grid().row();
        const int16_t col = grid().col();
        // The model's current position may lie outside the grid, for instance after -1. The table
        // then names itself as the focus, while a row object answers that it has none.
        const bool onCell = row >= 0 && row < grid().rows() && col >= 0 && col < grid().cols();
        if (m_row < 0) {
            putChild(onCell ? GridAccessibility::cellId(row, col) : CHILDID_SELF, focus);
        } else if (onCell && row == m_row) {
            // A row numbers its cells from 1, because 0 is CHILDID_SELF: column 0 is child 1.
            putChild(col + 1, focus);
        } else {
            return S_FALSE;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr)
            return E_POINTER;
        VariantInit(selection);
        if (!connected())
            return RPC_E_DISCONNECTED;
        const int16_t row = marked(grid());
        if (row < 0 || (m_row >= 0 && row != m_row))
            return S_FALSE;
        // The table names the marked row, a row object its first cell, where the marker is. With
        // row 3 marked, the table answers 4 and the object of row 3 answers 1.
        putChild(m_row < 0 ? row + 1 : 1, selection);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        if (!connected())
            return RPC_E_DISCONNECTED;
        const std::optional<Element> e = resolve(child);
        if (!e)
            return E_INVALIDARG;
        RECT r{};
        if (e->kind == Element::Kind::Table) {
            GetClientRect(hwnd(), &r);
        } else {
            // Only the part that shows is reported. An element scrolled out of view has an empty
            // rectangle and gives S_FALSE, with the four outputs still at 0.
            r = shownRect(*e);
            if (IsRectEmpty(&r))
                return S_FALSE;
        }
        // The rectangle is converted as two points, from the grid's client area to the screen
        // coordinates that IAccessible uses.
        MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* end) override {
        if (end != nullptr)
            VariantInit(end);
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
        if (hit == nullptr)
            return E_POINTER;
        VariantInit(hit);
        if (!connected())
            return RPC_E_DISCONNECTED;
        POINT at{x, y};
        ScreenToClient(hwnd(), &at);
        RECT whole{};
        GetClientRect(hwnd(), &whole);
        // Only the table checks the window's bounds here. A row object leaves that to cellAt()
        // below, since it accepts nothing but a cell of its own row.
        if (m_row < 0 && PtInRect(&whole, at) == FALSE)
            return S_FALSE;
        const std::optional<ui::CellRef> cell = m_shared->window->cellAt(at);
        if (m_row < 0) {
            // A point inside the window but on no cell belongs to the table itself.
            putChild(cell ? GridAccessibility::cellId(cell->row, cell->col) : CHILDID_SELF, hit);
        } else if (cell && cell->row == m_row) {
            putChild(cell->col + 1, hit);
        } else {
            return S_FALSE;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    // The grid and window pointers are cleared together, so testing one covers both. grid() and
    // hwnd() dereference them unchecked and may be called only after this has returned true.
    bool connected() const { return m_shared->grid != nullptr; }
    const ui::Grid& grid() const { return *m_shared->grid; }
    HWND hwnd() const { return m_shared->window->hwnd(); }

    // Needs a connected object, because it asks the model for its size. On the table, 0 is the
    // table, 1 to rows() are rows, and cells start at kFirstCellId. That is far above the largest
    // int16_t row number, so the two ranges cannot meet.
    std::optional<Element> resolve(const VARIANT& child) const {
        if (child.vt != VT_I4)
            return std::nullopt;
        const LONG id = child.lVal;
        if (id == CHILDID_SELF) {
            return m_row < 0 ? Element{Element::Kind::Table, -1, -1}
                             : Element{Element::Kind::Row, m_row, -1};
        }
        if (m_row >= 0) {
            if (id < 1 || id > grid().cols())
                return std::nullopt;
            return Element{Element::Kind::Cell, m_row, static_cast<int16_t>(id - 1)};
        }
        if (id >= 1 && id <= grid().rows())
            return Element{Element::Kind::Row, static_cast<int16_t>(id - 1), -1};
        // Undoes cellId(). For row 2, column 3 the id is 0x100000 + 2 * 1024 + 3; taking off
        // kFirstCellId leaves 2051, and 2051 / 1024 = 2 with remainder 3.
        const LONG cell = id - GridAccessibility::kFirstCellId;
        const LONG row = cell / GridAccessibility::kMaxCols;
        const LONG col = cell % GridAccessibility::kMaxCols;
        // The test for a negative value is needed: an id between the rows and kFirstCellId, giving
        // say -5, divides to row 0 and column -5, and both would pass the upper limits.
        if (cell < 0 || row >= grid().rows() || col >= grid().cols())
            return std::nullopt;
        return Element{Element::Kind::Cell, static_cast<int16_t>(row), static_cast<int16_t>(col)};
    }

    // A number about a child (its role, its state) as VT_I4.
    template <class Number>
    HRESULT answerNumber(const VARIANT& child, VARIANT* out, Number number) const {
        if (out == nullptr)
            return E_POINTER;
        VariantInit(out);
        if (!connected())
            return RPC_E_DISCONNECTED;
        const std::optional<Element> e = resolve(child);
        if (!e)
            return E_INVALIDARG;
        // The type is set only after all checks, so a failed call leaves the VARIANT empty.
        out->vt = VT_I4;
        out->lVal = number(*e);
        return S_OK;
    }

    // The text counterpart of answerNumber(). The order of checks matters: the output is cleared
    // before anything can fail, and the connection is tested before resolve() and the callback
    // touch the model.
    template <class Text>
    HRESULT answer(const VARIANT& child, BSTR* out, Text text) const {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        if (!connected())
            return RPC_E_DISCONNECTED;
        const std::optional<Element> e = resolve(child);
        if (!e)
            return E_INVALIDARG;
        return putText(text(*e), out);
    }

    // Where a row or cell shows in the grid window: its part inside the cell area.
    RECT shownRect(const Element& e) const {
        const RECT area = m_shared->window->clientRect();
        RECT shown{};
        const auto add = [&](int16_t row, int16_t col) {
            if (!grid().rowIsVisible(row) || !grid().colIsVisible(col))
                return;
            RECT cell = m_shared->window->cellRect(row, col);
            // Cuts off what a partly scrolled cell has outside the cell area: a cell from 80 to
            // 140 in an area ending at 120 counts as 80 to 120.
            IntersectRect(&cell, &cell, &area);
            // UnionRect ignores empty rectangles, so starting from an empty one is harmless. A row
            // ends up with the box around all its visible cells.
            UnionRect(&shown, &shown, &cell);
        };
        if (e.kind == Element::Kind::Cell) {
            add(e.row, e.col);
        } else {
            for (int16_t col = 0; col < grid().cols(); ++col)
                add(e.row, col);
        }
        return shown;
    }

    std::shared_ptr<Shared> m_shared;
    int16_t m_row;
    // Starts at 1 for the creator, whose ComRef adopts that reference without adding another.
    LONG m_refs = 1;
};

// The same choice that get_accFocus() makes for the table, so an event and a later question name
// the same element.
LONG currentId(const ui::Grid& grid) {
    const int16_t row = grid.row();
    const int16_t col = grid.col();
    return row >= 0 && row < grid.rows() && col >= 0 && col < grid.cols()
               ? GridAccessibility::cellId(row, col)
               : CHILDID_SELF;
}

}  // namespace

GridAccessibility::GridAccessibility(const GridWindow& window, const ui::Grid& grid)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->window = &window;
    m_shared->grid = &grid;
    m_shared->table = windows::ComRef<IAccessible>::adopt(new GridObject(m_shared, -1));
    // Remembers a marker that is already set, so the first change does not announce it as a new
    // selection.
    m_marked = marked(grid);
}

GridAccessibility::~GridAccessibility() {
    m_shared->window = nullptr;
    m_shared->grid = nullptr;
    // The table holds the shared state; letting it go here ends that cycle.
    m_shared->table.reset();
}

LRESULT GridAccessibility::getObject(WPARAM wParam, LPARAM lParam) {
    // The object id is a signed 32-bit number that may arrive in a 64-bit lParam with or without
    // sign extension; going through DWORD compares the low half alone. The 0 for other ids sends
    // the message on to the default window procedure.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT)
        return 0;
    return LresultFromObject(kAccessibleIid, wParam, m_shared->table.get());
}

void GridAccessibility::focusArrived() const {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, m_shared->window->hwnd(), OBJID_CLIENT,
                   currentId(*m_shared->grid));
}

int16_t GridAccessibility::markedRow() const {
    return marked(*m_shared->grid);
}

void GridAccessibility::changed(const ui::ChangeNotice& notice) {
    const HWND hwnd = m_shared->window->hwnd();
    const ui::Grid& grid = *m_shared->grid;
    switch (notice.change) {
        case ui::Change::Cell:
            // A notice with a negative row or column names no single cell, so there is no element
            // to raise a value event for.
            if (notice.row >= 0 && notice.col >= 0) {
                NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, OBJID_CLIENT,
                               cellId(notice.row, notice.col));
            }
            break;
        case ui::Change::CurrentCell:
            // Without the keyboard focus, a move of the current cell stays silent; otherwise a
            // screen reader would be told that the focus had gone to a window that does not have
            // it.
            if (GetFocus() == hwnd)
                NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, currentId(grid));
            break;
        default:
            break;
    }
    // The marker moved to another row (or the rows were laid out again under it).
    const int16_t now = markedRow();
    // This runs after every kind of notice, because the marker is just text in column 0. If it
    // goes from row 2 to none and then to row 5, the first step only stores -1 and the second
    // raises one event, for child 6.
    if (now != m_marked) {
        m_marked = now;
        if (now >= 0)
            NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd, OBJID_CLIENT, now + 1);
    }
}

}  // namespace kelvarin::win32
