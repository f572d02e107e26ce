// The grid's table interface: its data rows and columns as the table's, the headings as column
// headers, the row marker as the selection, the current cell as the focus.
#include "frontends/qt/GridAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <mutex>
#include <utility>

#include "frontends/qt/GridWidget.h"
#include "frontends/qt/QtText.h"
#include "ui/Grid.h"

namespace kelvarin::qt {
namespace {

using ui::Grid;

// The row whose fixed cell shows text (the row marker); -1 when no row is marked.
int16_t markedRow(const Grid& grid) {
    if (grid.cols() < 1)
        return -1;
    // Scanning starts below the headings and stops at the first marked row, so if several rows
    // carry text in column 0, only the topmost counts as selected.
    for (int16_t row = Grid::kFixedRows; row < grid.rows(); ++row) {
        if (!grid.text(row, 0).empty())
            return row;
    }
    return -1;
}

// Declared ahead because a cell finds its heading through the table, while the table in turn
// creates the cells.
class GridTableAccessible;

// One cell in the grid's own coordinates: row 0 holds the column headers.
class GridCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // Takes grid coordinates as they are; only rowIndex() and columnIndex() turn them into table
    // coordinates.
    GridCellAccessible(GridWidget* widget, int16_t row, int16_t col)
        : m_widget(widget), m_row(row), m_col(col) {}

    // A client may hold a cell after its widget or its row is gone. The pointer test must come
    // first, since grid() dereferences the widget. Only a position is stored, so a cell cut off by
    // a shrinking grid becomes valid again if the grid grows back.
    bool isValid() const override {
        return m_widget != nullptr && m_row < grid().rows() && m_col < grid().cols();
    }
    // A cell is painted rather than being a QObject of its own, so it is known to Qt by its
    // registered id alone.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_widget.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Name and Value both give the cell's text. Description gives a data cell the heading of its
    // column and stays empty for a heading, which would otherwise describe itself with its own
    // text.
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
            case QAccessible::Name:
            case QAccessible::Value:
                return toQString(grid().text(m_row, m_col));
            case QAccessible::Description:
                return m_row >= Grid::kFixedRows ? toQString(grid().text(0, m_col)) : QString();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // In screen pixels, cut to the cell area, so a half-scrolled cell reports just the part on
    // screen. A cell scrolled out of view reports an empty rectangle.
    QRect rect() const override {
        if (!isValid() || !grid().rowIsVisible(m_row) || !grid().colIsVisible(m_col))
            return {};
        const QRect shown = m_widget->cellRect(m_row, m_col).intersected(m_widget->clientRect());
        return {m_widget->mapToGlobal(shown.topLeft()), shown.size()};
    }
    QAccessible::Role role() const override {
        return m_row < Grid::kFixedRows ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // An invalid cell must return here, as the flags below read the widget and the grid.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = m_row >= Grid::kFixedRows;
        s.readOnly = true;
        // The current cell counts as focused only while the widget itself has the keyboard focus,
        // matching focusChild() of the table.
        s.focused = m_widget->hasFocus() && grid().row() == m_row && grid().col() == m_col;
        s.selected = isSelected();
        s.offscreen = !grid().rowIsVisible(m_row) || !grid().colIsVisible(m_col);
        s.invisible = !m_widget->isVisible();
        s.disabled = !m_widget->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Headings do not offer the cell interface: their rowIndex() would be negative, since the
        // fixed rows are subtracted.
        return type == QAccessible::TableCellInterface && m_row >= Grid::kFixedRows
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface: indexes of the table's data rows and columns.
    bool isSelected() const override {
        // Selection is by row: every data cell of the marked row is selected. The marker is looked
        // up afresh on each call, so nothing here can go stale when it moves.
        return isValid() && m_row >= Grid::kFixedRows && m_row == markedRow(grid());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Table indexes leave out the fixed cells: with one fixed column, grid column 3 is table
    // column 2.
    int columnIndex() const override { return m_col - Grid::kFixedCols; }
    int rowIndex() const override { return m_row - Grid::kFixedRows; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int16_t row() const { return m_row; }
    int16_t col() const { return m_col; }

  private:
    const Grid& grid() const { return m_widget->grid(); }

    // Becomes null by itself when the widget is destroyed, which isValid() relies on.
    QPointer<GridWidget> m_widget;
    int16_t m_row;
    int16_t m_col;
};

// Works in two coordinate systems: cell() and the child functions count the heading row, while the
// table interface functions count data rows only. Cells are created when first asked for and found
// again by their ids.
class GridTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridTableAccessible(GridWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Table), m_widget(widget) {}
    // Qt's registry holds the cell interfaces, so they have to be deleted through their ids.
    ~GridTableAccessible() override {
        for (const auto& [at, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The interface of a cell in the grid's own coordinates, made once and kept.
    QAccessibleInterface* cell(int16_t row, int16_t col) const {
        // Row 0 is allowed, which is how headings become children, but fixed columns are refused,
        // so a request for the marker column yields null.
        if (row < 0 || col < Grid::kFixedCols || row >= grid().rows() || col >= grid().cols())
            return nullptr;
        const auto known = m_cells.find({row, col});
        if (known != m_cells.end())
            return QAccessible::accessibleInterface(known->second);
        auto* made = new GridCellAccessible(m_widget, row, col);
        // Registering hands the object to Qt and yields the id under which it is found next time.
        // Entries stay when the grid shrinks; such cells report themselves invalid instead.
        m_cells.emplace(std::pair{row, col}, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // The column headers first, then the data cells row by row; the marker column shows as the
    // selection, not as cells.
    int childCount() const override { return dataCols() * grid().rows(); }
    // Splits the index by the number of data columns. With 3 of them, index 7 is grid row 7 / 3 =
    // 2 and data column 7 % 3 = 1, to which the fixed columns are added.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || dataCols() == 0 || index >= childCount())
            return nullptr;
        return cell(static_cast<int16_t>(index / dataCols()),
                    static_cast<int16_t>(index % dataCols() + Grid::kFixedCols));
    }
    // The reverse of child(): with 3 data columns, row 2 and data column 1 give 2 * 3 + 1 = 7. A
    // null or foreign interface fails the cast and gives -1, as does a cell that no longer exists.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* c = dynamic_cast<const GridCellAccessible*>(child);
        if (c == nullptr || !c->isValid())
            return -1;
        return c->row() * dataCols() + (c->col() - Grid::kFixedCols);
    }
    // The point comes in screen coordinates. Over the marker column the widget does find a cell,
    // but cell() refuses it, so the answer is null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::optional<ui::CellRef> at =
            m_widget->cellAt(m_widget->mapFromGlobal(QPoint(x, y)));
        return at ? cell(at->row, at->col) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!m_widget->hasFocus())
            return nullptr;
        return cell(grid().row(), grid().col());
    }
    // The table interface has to be offered here; other types are left to the widget's base class.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface, over the data rows and columns.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row 0 is the first data row here, not the headings. The bounds are checked before the fixed
    // rows and columns are added, so the narrowed values stay inside the grid.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return cell(static_cast<int16_t>(row + Grid::kFixedRows),
                    static_cast<int16_t>(column + Grid::kFixedCols));
    }
    // At most one row is marked, so this is either 0 or the number of data columns.
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows()) {
            for (int column = 0; column < columnCount(); ++column)
                cells.append(cellAt(row, column));
        }
        return cells;
    }
    QString columnDescription(int column) const override {
        if (column < 0 || column >= columnCount())
            return {};
        return toQString(grid().text(0, static_cast<int16_t>(column + Grid::kFixedCols)));
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return markedRow(grid()) >= 0 ? 1 : 0; }
    int columnCount() const override { return dataCols(); }
    // Held at 0 so that a grid with fewer rows than its fixed ones does not report a negative
    // count.
    int rowCount() const override { return std::max(0, grid().rows() - Grid::kFixedRows); }
    QList<int> selectedColumns() const override { return {}; }
    // Converts the marked grid row to a table row: with one fixed row, a marker in grid row 4
    // gives 3.
    QList<int> selectedRows() const override {
        const int16_t row = markedRow(grid());
        return row >= 0 ? QList<int>{row - Grid::kFixedRows} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    // With no marker the right side is -1, which no row from 0 up can equal.
    bool isRowSelected(int row) const override {
        return row + Grid::kFixedRows == markedRow(grid());
    }
    // The model decides which row is current.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    const Grid& grid() const { return m_widget->grid(); }
    int dataCols() const { return std::max(0, grid().cols() - Grid::kFixedCols); }

    GridWidget* m_widget;
    // Keyed by row and column in grid coordinates. Mutable because const queries from Qt create
    // cells on demand.
    mutable std::map<std::pair<int16_t, int16_t>, QAccessible::Id> m_cells;
};

// Defined after the table because it calls into it. The heading is the cell in row 0 of the same
// column; without a table or such a cell the list is empty.
QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
    auto* table = dynamic_cast<GridTableAccessible*>(parent());
    QAccessibleInterface* header = table != nullptr ? table->cell(0, m_col) : nullptr;
    return header != nullptr ? QList<QAccessibleInterface*>{header}
                             : QList<QAccessibleInterface*>{};
}

// Qt offers objects of many classes to a factory; null for anything but a grid widget leaves them
// to others.
QAccessibleInterface* gridFactory(const QString&, QObject* object) {
    auto* widget = dynamic_cast<GridWidget*>(object);
    return widget != nullptr ? new GridTableAccessible(widget) : nullptr;
}

GridTableAccessible* tableOf(GridWidget& grid) {
    return dynamic_cast<GridTableAccessible*>(QAccessible::queryAccessibleInterface(&grid));
}

}  // namespace

// Every GridView constructor calls this; the flag turns all calls after the first into no-ops.
void installGridAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&gridFactory); });
}

// Without an active bridge nobody hears events; nor are cell interfaces made for them then.
void announceGridFocus(GridWidget& grid) {
    if (!QAccessible::isActive())
        return;
    GridTableAccessible* table = tableOf(grid);
    // focusChild() is null while the grid lacks the focus, so a current cell that changes in an
    // unfocused grid raises no event.
    if (QAccessibleInterface* current = table != nullptr ? table->focusChild() : nullptr) {
        QAccessibleEvent event(current, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void announceGridChange(GridWidget& grid, const ui::ChangeNotice& notice) {
    if (!QAccessible::isActive())
        return;
    GridTableAccessible* table = tableOf(grid);
    if (table == nullptr)
        return;
    switch (notice.change) {
        case ui::Change::Cell:
            // The notice carries grid coordinates. For the marker column cell() gives null, so no
            // name change is sent there.
            if (QAccessibleInterface* cell = table->cell(notice.row, notice.col)) {
                QAccessibleEvent event(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
            // Column 0 holds the row marker, so a new text in it means that the selection may have
            // moved.
            if (notice.col == 0) {
                QAccessibleEvent event(table, QAccessible::SelectionWithin);
                QAccessible::updateAccessibility(&event);
            }
            break;
        case ui::Change::CurrentCell:
            announceGridFocus(grid);
            break;
        default:
            break;
    }
}

}  // namespace kelvarin::qt
