// Row work that the parameter and the property grid share: appending the row of an added item,
// removing the current row, moving it, and choosing the default name of an added item.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_set>

#include "automation/Text.h"
#include "model/TextCompare.h"
#include "ui/Grid.h"

namespace kelvarin {

// One grid with the form's bookkeeping of it: the current row and the number of item rows,
// and the form's way of drawing the row marker.
struct ShownRows {
    ui::Grid& grid;
    int16_t& iCurRow;
    int16_t& iRows;
    void (*setMarker)(ui::Grid& grid, int16_t row, bool bShown);
};

// Shows a new last item in columns 1 to 4: in the grid's empty row 1 when it shows no item,
// else in an appended row. The marker and the current row move to it; out of view, it is
// scrolled to be the visible row after rowsAbove others. The row is appended before any count
// changes, so a grid that cannot grow leaves everything as it was.
inline void appendRow(const ShownRows& rows, const std::array<Text, 4>& cells, int16_t rowsAbove) {
    if (rows.iCurRow > 0)
        rows.setMarker(rows.grid, rows.iCurRow, false);
    const auto row = static_cast<int16_t>(rows.iRows + 1);
    if (row > 1)
        rows.grid.addItem({}, row);
    rows.iRows = row;
    rows.setMarker(rows.grid, row, true);
    for (int16_t col = 1; col <= 4; ++col)
        rows.grid.setText(row, col, cells[static_cast<std::size_t>(col - 1)]);
    rows.iCurRow = row;
    if (!rows.grid.rowIsVisible(row))
        rows.grid.setTopRow(static_cast<int16_t>(std::max(1, row - rowsAbove)));
}

// After the current item left the function: removes its row and puts the marker on the row
// that is current then (the one below, or the new last one). The grid's only item row stays as
// an empty row instead, with the current row still 1. Returns whether any item is left.
inline bool removeCurrentRow(const ShownRows& rows) {
    if (rows.iRows == 1) {
        rows.setMarker(rows.grid, 1, false);
        for (int16_t col = 1; col <= 4; ++col) {
            rows.grid.setText(1, col, Text());
            rows.grid.setCellAlignment(1, col, ui::CellAlignment::General);
        }
        rows.iRows = 0;
        return false;
    }
    rows.grid.removeItem(rows.iCurRow);
    --rows.iRows;
    rows.iCurRow = std::min(rows.iCurRow, rows.iRows);
    rows.setMarker(rows.grid, rows.iCurRow, true);
    return true;
}

// Moves the current item one row up (delta -1) or down (+1) when there is a row to exchange it
// with; false, changing nothing, when there is none. moveItem(row) moves the item in the
// function first. The rows' data cells change places, text and alignment together, so a
// left-aligned default value travels with its row; the marker and the current row follow. A
// current row out of view then comes back: moving up makes it the top row, moving down
// scrolls by one row.
template <class MoveItem>
bool moveCurrentRow(const ShownRows& rows, int16_t delta, MoveItem&& moveItem) {
    const int16_t row = rows.iCurRow;
    const auto target = static_cast<int16_t>(row + delta);
    if (rows.iRows < 2 || row < 1 || row > rows.iRows || target < 1 || target > rows.iRows)
        return false;
    moveItem(row);
    ui::Grid& grid = rows.grid;
    rows.setMarker(grid, row, false);
    for (int16_t col = 1; col <= 4; ++col) {
        Text text = grid.text(row, col);
        const ui::CellAlignment alignment = grid.cellAlignment(row, col);
        grid.setText(row, col, grid.text(target, col));
        grid.setCellAlignment(row, col, grid.cellAlignment(target, col));
        grid.setText(target, col, std::move(text));
        grid.setCellAlignment(target, col, alignment);
    }
    rows.iCurRow = target;
    rows.setMarker(grid, target, true);
    if (!grid.rowIsVisible(target)) {
        grid.setTopRow(delta < 0
                           ? target
                           : static_cast<int16_t>(std::min(grid.topRow() + 1, grid.rows() - 1)));
    }
    return true;
}

// prefix + n for the first n drawn from next() that no existing name equals ignoring case
// (nameAt(i) for i = 1 to count). The names are read once: a name can only equal a candidate
// when it is the prefix in some letter case followed by that number's own digits, so the
// numbers so taken are collected up front and each candidate costs one look-up. Whatever
// next() raises (the counter running out) reaches the caller.
template <class NameAt, class Next>
Text firstFreeName(TextView prefix, int16_t count, NameAt&& nameAt, Next&& next) {
    std::unordered_set<int32_t> taken;
    for (int32_t i = 1; i <= count; ++i) {
        const Text name = nameAt(static_cast<int16_t>(i));
        const TextView digits = TextView(name).substr(std::min(prefix.size(), name.size()));
        // Candidates are 1 to 32767 in decimal: one to five digits, never a leading zero.
        if (name.size() <= prefix.size() || digits.size() > 5 || digits.front() == u'0' ||
            !equalsIgnoreCase(TextView(name).substr(0, prefix.size()), prefix)) {
            continue;
        }
        int32_t number = 0;
        for (const char16_t ch : digits) {
            if (ch < u'0' || ch > u'9') {
                number = 0;
                break;
            }
            number = number * 10 + (ch - u'0');
        }
        if (number > 0)
            taken.insert(number);
    }
    int32_t n = next();
    while (taken.contains(n))
        n = next();
    return Text(prefix) + decimalText(n);
}

}  // namespace kelvarin
