// Helpers of the grid and R function tests: functions with numbered rows, and what the grids
// and the in-cell editors show.
#pragma once

#include <string>
#include <vector>

#include "tests/editor/EditorFixture.h"

namespace kelvarin::test {

using Driver = ui::UserActionDriver;

// Scalar numeric inputs p1 to pn in Table mode.
inline FuncRow withParams(int count) {
    FuncRow funcData;
    for (int i = 1; i <= count; ++i)
        funcData.params.push_back({u"p" + decimalText(i)});
    return funcData;
}

// Long properties q1 to qn with default value i and description "d<i>".
inline FuncRow withProps(int count) {
    FuncRow funcData;
    for (int i = 1; i <= count; ++i) {
        funcData.props.push_back(
            {u"q" + decimalText(i), prLong, decimalText(i), u"d" + decimalText(i)});
    }
    return funcData;
}

inline bool operator==(const ParamRow& a, const ParamRow& b) {
    return a.name == b.name && a.type == b.type && a.dataType == b.dataType && a.ioType == b.ioType;
}

inline void PrintTo(const ParamRow& p, std::ostream* os) {
    *os << toUtf8(p.name) << " " << p.type << "/" << p.dataType << "/" << p.ioType;
}

inline bool operator==(const PropRow& a, const PropRow& b) {
    return a.name == b.name && a.type == b.type && a.defValue == b.defValue && a.desc == b.desc;
}

inline void PrintTo(const PropRow& p, std::ostream* os) {
    *os << toUtf8(p.name) << " " << p.type << " \"" << toUtf8(p.defValue) << "\" \""
        << toUtf8(p.desc) << "\"";
}

// The in-cell editor that shows: "edtGrid", "cbGrid" or "none".
inline std::string shownEditor(const frmFuncDlg& f) {
    if (f.edtGrid.visible())
        return f.cbGrid.visible() ? "both" : "edtGrid";
    return f.cbGrid.visible() ? "cbGrid" : "none";
}

// The texts of columns 0 to 4 of a row, the marker first.
inline std::vector<Text> rowTexts(const ui::Grid& grid, int16_t row) {
    std::vector<Text> texts;
    for (int16_t col = 0; col <= 4; ++col)
        texts.push_back(grid.text(row, col));
    return texts;
}

// The texts of one column from data row 1 to the last row.
inline std::vector<Text> columnTexts(const ui::Grid& grid, int16_t col) {
    std::vector<Text> texts;
    for (int16_t row = 1; row < grid.rows(); ++row)
        texts.push_back(grid.text(row, col));
    return texts;
}

// The data rows in view, in order.
inline std::vector<int16_t> rowsInView(const ui::Grid& grid) {
    std::vector<int16_t> rows;
    for (int16_t row = 1; row < grid.rows(); ++row) {
        if (grid.rowIsVisible(row))
            rows.push_back(row);
    }
    return rows;
}

}  // namespace kelvarin::test

namespace kelvarin::ui {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

}  // namespace kelvarin::ui
