// Painting, hit testing and scroll bars of a grid, all from the model's own cell geometry.
#include "frontends/win32/GridWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "frontends/win32/WideText.h"

namespace kelvarin::win32 {
namespace {

using ui::CellAlignment;
using ui::Grid;

// Room between a cell's edges and its text, in pixels.
constexpr int kTextPadding = 3;
constexpr COLORREF kGridLine = RGB(192, 192, 192);

// DrawText's flags for a cell's effective alignment (see Grid::effectiveAlignment).
UINT textFormat(CellAlignment alignment) {
    // DrawText honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE. DT_NOPREFIX
    // shows an ampersand in a cell as it is instead of underlining the next letter.
    constexpr UINT kLine = DT_SINGLELINE | DT_NOPREFIX;
    switch (alignment) {
        case CellAlignment::LeftTop:
            return kLine | DT_LEFT | DT_TOP;
        case CellAlignment::LeftCenter:
            return kLine | DT_LEFT | DT_VCENTER;
        case CellAlignment::LeftBottom:
            return kLine | DT_LEFT | DT_BOTTOM;
        case CellAlignment::CenterTop:
            return kLine | DT_CENTER | DT_TOP;
        case CellAlignment::CenterCenter:
            return kLine | DT_CENTER | DT_VCENTER;
        case CellAlignment::CenterBottom:
            return kLine | DT_CENTER | DT_BOTTOM;
        case CellAlignment::RightTop:
            return kLine | DT_RIGHT | DT_TOP;
        case CellAlignment::RightCenter:
            return kLine | DT_RIGHT | DT_VCENTER;
        case CellAlignment::RightBottom:
            return kLine | DT_RIGHT | DT_BOTTOM;
        case CellAlignment::General:
            break;
    }
    // General, and a value outside the enumeration, is drawn to the left and centred vertically.
    return kLine | DT_LEFT | DT_VCENTER;
}

RECT intersection(const RECT& a, const RECT& b) {
    RECT result{};
    IntersectRect(&result, &a, &b);
    return result;
}

RECT toRECT(const ui::PixelRect& r) {
    return {r.left, r.top, r.right(), r.bottom()};
}

// An opaque ExtTextOut without text paints the rectangle in the background colour, so there is no
// brush to create and free. The DC keeps that background colour afterwards.
void fill(HDC dc, const RECT& rect, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

}  // namespace

void GridWindow::registerClass() {
    // The static initializer runs once per process, so calling this for every new grid costs
    // nothing further. A class that already exists under the name counts as success.
    static const bool registered = [] {
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof cls;
        // With this style the second press of a quick pair arrives as WM_LBUTTONDBLCLK, which
        // handle() treats like a first press, so both clicks are reported.
        cls.style = CS_DBLCLKS;
        cls.lpfnWndProc = &GridWindow::windowProc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        cls.lpszClassName = kClassName;
        return RegisterClassExW(&cls) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    (void)registered;
}

GridWindow::GridWindow(HWND window, const ui::Grid& grid, const ui::TwipsScale& scale, HFONT font,
                       HFONT boldFont)
    : m_hwnd(window),
      m_grid(grid),
      m_pixels(grid, scale),
      m_font(font),
      m_bold(font, boldFont),
      m_vertical(CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | SBS_VERT, 0, 0, 0, 0, window,
                                 nullptr, GetModuleHandleW(nullptr), nullptr)),
      m_horizontal(CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | SBS_HORZ, 0, 0, 0, 0, window,
                                   nullptr, GetModuleHandleW(nullptr), nullptr)) {
    // From here on windowProc() finds this object. Messages sent earlier, such as those from
    // creating the two bars above, went to the default procedure.
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_accessible = std::make_unique<GridAccessibility>(*this, grid);
}

GridWindow::~GridWindow() {
    // The window may already be destroyed. If it is still there, clearing the pointer keeps later
    // messages from reaching a deleted object.
    if (IsWindow(m_hwnd))
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
}

RECT GridWindow::cellRect(int16_t row, int16_t col) const {
    return toRECT(m_pixels.cellRect(row, col));
}

RECT GridWindow::clientRect() const {
    return toRECT(m_pixels.clientRect());
}

std::optional<ui::CellRef> GridWindow::cellAt(POINT point) const {
    return m_pixels.cellAt(point.x, point.y);
}

// Trims a hosted child window to the cell area, so it does not cover the border or the scroll bars
// when its cell is only partly in view.
void GridWindow::clipToCells(HWND child) const {
    RECT placed{};
    GetWindowRect(child, &placed);
    MapWindowPoints(nullptr, m_hwnd, reinterpret_cast<POINT*>(&placed), 2);
    const RECT cells = clientRect();
    RECT shown = intersection(placed, cells);
    if (EqualRect(&shown, &placed)) {
        // The child fits entirely. A region is removed only if there is one, which GetWindowRgnBox
        // reports as anything but ERROR, so the usual case causes no redraw.
        if (RECT box{}; GetWindowRgnBox(child, &box) != ERROR)
            SetWindowRgn(child, nullptr, TRUE);
        return;
    }
    // A window region counts from the window's own corner. A child from 100 to 180 with cells
    // ending at 150 shows 100 to 150, which becomes 0 to 50. With no overlap the region is empty
    // and the child disappears.
    OffsetRect(&shown, -placed.left, -placed.top);
    // The window owns the region from here on.
    SetWindowRgn(child, CreateRectRgnIndirect(&shown), TRUE);
}

void GridWindow::placeBars() {
    const auto place = [](HWND bar, const std::optional<ui::ScrollBarPlacement>& at) {
        if (at) {
            const RECT r = toRECT(at->rect);
            SetWindowPos(bar, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
            // With a page, the furthest position is nMax - nPage + 1.
            info.nMin = at->first;
            // With first 1, last 20 and a page of 5, nMax is 24, and the thumb stops at 24 - 5 + 1
            // = 20.
            info.nMax = at->last + at->page - 1;
            info.nPage = static_cast<UINT>(at->page);
            info.nPos = at->position;
            SetScrollInfo(bar, SB_CTL, &info, TRUE);
        }
        // A bar without a placement is hidden; SW_SHOWNA shows the other without activating it.
        ShowWindow(bar, at ? SW_SHOWNA : SW_HIDE);
    };
    place(m_vertical, m_pixels.verticalBar());
    place(m_horizontal, m_pixels.horizontalBar());
}

void GridWindow::refresh() {
    placeBars();
    // No erasing is asked for, because paint() covers the whole client area.
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void GridWindow::paintCell(HDC dc, int16_t row, int16_t col) const {
    const RECT cell = cellRect(row, col);
    const RECT shown = intersection(cell, clientRect());
    if (IsRectEmpty(&shown))
        return;
    const bool fixed = row < Grid::kFixedRows || col < Grid::kFixedCols;
    // Clip region, font, colours and background mode all change below; the matching RestoreDC
    // undoes them for the next cell.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, shown.left, shown.top, shown.right, shown.bottom);
    if (fixed) {
        // The whole cell is drawn, not just the visible part, so edges and text keep their true
        // place and the clip region cuts them off.
        fill(dc, cell, GetSysColor(COLOR_BTNFACE));
        RECT edge = cell;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    } else {
        fill(dc, cell, GetSysColor(COLOR_WINDOW));
        // The lines take the cell's own last column and row of pixels. The left and top lines
        // belong to the neighbours, so adjoining cells share a single line.
        RECT line{cell.right - 1, cell.top, cell.right, cell.bottom};
        fill(dc, line, kGridLine);
        line = {cell.left, cell.bottom - 1, cell.right, cell.bottom};
        fill(dc, line, kGridLine);
    }
    const std::wstring text = wide(m_grid.text(row, col));
    if (!text.empty()) {
        // Without this, DrawText would paint a box behind the letters in the colour of the last
        // fill, which is the grid line's.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(fixed ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
        // The extra pixel at the right and bottom leaves out the grid line: a cell from 0 to 60
        // has room for text from 3 to 56.
        RECT room{cell.left + kTextPadding, cell.top, cell.right - kTextPadding - 1,
                  cell.bottom - 1};
        const UINT format = textFormat(m_grid.effectiveAlignment(row, col));
        if (m_grid.cellBold(row, col)) {
            m_bold.draw(dc, text, room, format);
        } else {
            SelectObject(dc, m_font);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, format);
        }
    }
    RestoreDC(dc, saved);
}

void GridWindow::paint(HDC dc) const {
    RECT whole{};
    GetClientRect(m_hwnd, &whole);
    // Painted from the outside in, each fill leaving a rim of the one before. Where no cell lies,
    // the window colour of the third fill remains.
    fill(dc, whole, GetSysColor(COLOR_3DDKSHADOW));
    fill(dc, toRECT(m_pixels.insideBorder()), GetSysColor(COLOR_BTNFACE));
    fill(dc, clientRect(), GetSysColor(COLOR_WINDOW));
    for (const ui::CellRef& cell : m_grid.shownCells())
        paintCell(dc, cell.row, cell.col);
    if (GetFocus() == m_hwnd && m_grid.rowIsVisible(m_grid.row()) &&
        m_grid.colIsVisible(m_grid.col())) {
        RECT focus = cellRect(m_grid.row(), m_grid.col());
        // Moves the focus rectangle inside the cell, then one pixel further from the right and
        // bottom, where the grid lines are: 0 to 60 becomes 1 to 58.
        InflateRect(&focus, -1, -1);
        focus.right -= 1;
        focus.bottom -= 1;
        const RECT client = clientRect();
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        // DrawFocusRect takes its dotted pattern from the DC's text and background colours, so
        // both are set rather than left to earlier drawing.
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawFocusRect(dc, &focus);
        RestoreDC(dc, saved);
    }
}

void GridWindow::scrollBy(bool vertical, UINT request) {
    const HWND bar = vertical ? m_vertical : m_horizontal;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    const int first = vertical ? Grid::kFixedRows : Grid::kFixedCols;
    const int last = vertical ? m_grid.maxTopRow() : m_grid.maxLeftCol();
    const int page = std::max(1, static_cast<int>(info.nPage));
    // The step starts from the model's position, not the bar's, because the model decides what is
    // shown.
    int position = vertical ? m_grid.topRow() : m_grid.leftCol();
    switch (request) {
        case SB_LINEUP:
            position -= 1;
            break;
        case SB_LINEDOWN:
            position += 1;
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The thumb position is read from the bar because the scroll message itself carries
            // only 16 bits of it.
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = first;
            break;
        case SB_BOTTOM:
            position = last;
            break;
        default:
            return;  // SB_ENDSCROLL
    }
    // std::clamp needs its lower limit not to exceed the upper one; the inner max ensures this
    // when last is below first, so limits of 1 and 0 give 1.
    position = std::clamp(position, first, std::max(first, last));
    const int now = vertical ? m_grid.topRow() : m_grid.leftCol();
    if (position != now && m_scrolled)
        m_scrolled(vertical, static_cast<int16_t>(position));
    // Where the model would not go, the bar goes back.
    refresh();
}

LRESULT CALLBACK GridWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<GridWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Null before the constructor has stored its pointer and after the destructor has cleared it.
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT GridWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps{};
            const HDC target = BeginPaint(m_hwnd, &ps);
            RECT whole{};
            GetClientRect(m_hwnd, &whole);
            // Painted off screen first, so a repaint does not flicker.
            const HDC dc = CreateCompatibleDC(target);
            // Made compatible with the window's DC, since a new memory DC holds a monochrome
            // bitmap and would give another one like it.
            const HBITMAP bitmap = CreateCompatibleBitmap(target, whole.right, whole.bottom);
            const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
            const HGDIOBJ oldFont = SelectObject(dc, m_font);
            paint(dc);
            BitBlt(target, 0, 0, whole.right, whole.bottom, dc, 0, 0, SRCCOPY);
            // The old objects go back first, because a bitmap cannot be deleted while it is
            // selected into a DC.
            SelectObject(dc, oldFont);
            SelectObject(dc, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(dc);
            EndPaint(m_hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            // Claims the background as erased; WM_PAINT then replaces every pixel in one copy.
            return 1;
        case WM_SIZE:
        case WM_MOVE:
            // Edges are rounded in form coordinates, so a move can shift them by a pixel.
            refresh();
            return 0;
        case kGridGetCellCorner: {
            const auto row = static_cast<int16_t>(LOWORD(wParam));
            const auto col = static_cast<int16_t>(HIWORD(wParam));
            // Words of 0x8000 and above became negative in the casts and are refused here too. The
            // bounds come first, so visibility is asked only of rows and columns that exist. The
            // -1 means that the cell has no corner on screen.
            if (row < 0 || row >= m_grid.rows() || col < 0 || col >= m_grid.cols() ||
                !m_grid.rowIsVisible(row) || !m_grid.colIsVisible(col)) {
                return -1;
            }
            const RECT cell = cellRect(row, col);
            return lParam == 0 ? MAKELRESULT(cell.left, cell.top)
                               : MAKELRESULT(cell.right, cell.bottom);
        }
        case WM_GETDLGCODE:
            // Keeps the dialog manager from using arrow keys and characters for itself. Tab is not
            // claimed and still leaves the grid.
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
            InvalidateRect(m_hwnd, nullptr, FALSE);
            if (m_focusArrived)
                m_focusArrived();
            // Comes after the handler, so the event names the cell that is current once the
            // handler has run.
            m_accessible->focusArrived();
            return 0;
        case WM_GETOBJECT:
            if (const LRESULT object = m_accessible->getObject(wParam, lParam))
                return object;
            break;
        case WM_KILLFOCUS:
            InvalidateRect(m_hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            if (GetFocus() != m_hwnd)
                SetFocus(m_hwnd);
            m_pressed = cellAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        case WM_LBUTTONUP: {
            // The pressed cell is taken out before the handler runs, so one press gives at most
            // one click even if the handler lets further messages through.
            const std::optional<ui::CellRef> pressed = std::exchange(m_pressed, std::nullopt);
            // A click needs press and release on the same cell; a release beside the cells gives
            // no cell and does not match.
            if (pressed && pressed == cellAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) &&
                m_cellClicked) {
                m_cellClicked(pressed->row, pressed->col);
            }
            return 0;
        }
        case WM_VSCROLL:
        case WM_HSCROLL:
            scrollBy(message == WM_VSCROLL, LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL: {
            if (!m_grid.verticalBarShown())
                return 0;
            // Fine wheels send less than a full notch, so the remainder is kept. Three moves of 50
            // add up to 150, which scrolls one line up and leaves 30.
            m_wheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
            while (m_wheelRest >= WHEEL_DELTA || m_wheelRest <= -WHEEL_DELTA) {
                const bool up = m_wheelRest > 0;
                m_wheelRest += up ? -WHEEL_DELTA : WHEEL_DELTA;
                scrollBy(true, up ? SB_LINEUP : SB_LINEDOWN);
            }
            return 0;
        }
        // The in-cell editors hosted here notify the dialog, which holds their handlers.
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            // The dialog's answer is returned to the sender, which needs the brush for the colour
            // messages and the result of WM_NOTIFY.
            return SendMessageW(GetParent(m_hwnd), message, wParam, lParam);
        default:
            break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

}  // namespace kelvarin::win32
