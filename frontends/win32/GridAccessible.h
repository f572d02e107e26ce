// The native grid as assistive technology reads it: an IAccessible of its own, a table whose
// children are its rows and whose rows' children are their cells, answered from the control
// model, and the window events that tell a screen reader what changed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

namespace kelvarin::ui {
class Grid;
struct ChangeNotice;
}  // namespace kelvarin::ui

namespace kelvarin::win32 {

class GridWindow;

class GridAccessibility {
  public:
    // The table's own child ids: CHILDID_SELF, 1 to rows for the rows, cellId() for the cells.
    static constexpr LONG kFirstCellId = 0x100000;
    static constexpr LONG kMaxCols = 1024;
    static LONG cellId(int16_t row, int16_t col) { return kFirstCellId + row * kMaxCols + col; }

    GridAccessibility(const GridWindow& window, const ui::Grid& grid);
    // Objects a client still holds answer RPC_E_DISCONNECTED from here on.
    ~GridAccessibility();
    GridAccessibility(const GridAccessibility&) = delete;
    GridAccessibility& operator=(const GridAccessibility&) = delete;

    // The answer to WM_GETOBJECT.
    LRESULT getObject(WPARAM wParam, LPARAM lParam);
    // The grid window took the focus.
    void focusArrived() const;
    // After a change of the grid: focus, selection and value events.
    void changed(const ui::ChangeNotice& notice);

    struct Shared;

  private:
    int16_t markedRow() const;

    std::shared_ptr<Shared> m_shared;
    int16_t m_marked = -1;
};

}  // namespace kelvarin::win32
