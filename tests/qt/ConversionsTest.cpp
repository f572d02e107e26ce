// The front end's small translations: keys to key codes, filters to Qt's form, cell alignments
// to where the text goes.
#include <gtest/gtest.h>

#include <QLocale>

#include "frontends/qt/FileFilter.h"
#include "frontends/qt/GridWidget.h"
#include "frontends/qt/KeyCodes.h"

namespace kelvarin::qt {
namespace {

// Checks small conversion functions from tables of inputs and expected results, without opening a
// dialog. Each loop puts its input in SCOPED_TRACE, so a failure tells which row it came from. The
// tables favour the special cases: keys without a code, filters with missing parts and combined
// flags.
TEST(KeyCodes, QtKeysAsPlatformKeyCodes) {
    struct Row {
        int qtKey;
        std::optional<int16_t> code;
    };
    const Row rows[] = {
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},
        {Qt::Key_Tab, 9},
        {Qt::Key_A, 65},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_F1, 112},
        {Qt::Key_F12, 123},
        {Qt::Key_Left, 37},
        {Qt::Key_Down, 40},
        {Qt::Key_Delete, 46},
        {Qt::Key_Exclam, std::nullopt},  // layout-dependent
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.qtKey);
        EXPECT_EQ(platformKeyCode(row.qtKey), row.code);
    }
    // The state is a sum of bits, with Shift as 1, Control as 2 and Alt as 4: Shift and Alt give
    // 5. The keypad flag adds nothing, so Control with it stays 2.
    EXPECT_EQ(platformShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(platformShiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

TEST(FileFilter, BarSeparatedPairsAsQtFilters) {
    struct Row {
        const char16_t* filter;
        QStringList expected;
    };
    // A description that already shows its pattern is kept as it is. One that lacks it gets the
    // pattern appended, with semicolons turned into spaces: "Scripts" and "*.R;*.r" give "Scripts
    // (*.R *.r)". A closing bar adds no entry, and a description without a pattern is dropped.
    const Row rows[] = {
        {u"PDS Files (*.pds)|*.pds|", {"PDS Files (*.pds)"}},
        {u"R Script Files (*.R)|*.R|", {"R Script Files (*.R)"}},
        {u"Scripts|*.R;*.r|All files (*.*)|*.*", {"Scripts (*.R *.r)", "All files (*.*)"}},
        {u"Text (*.txt)|*.text|", {"Text (*.txt) (*.text)"}},
        {u"Lonely description", {}},
        {u"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(toUtf8(row.filter));
        EXPECT_EQ(qtNameFilters(row.filter), row.expected);
    }
}

TEST(GridCells, TextGoesWhereTheCellsAlignmentSays) {
    using ui::CellAlignment;
    struct Row {
        CellAlignment alignment;
        Qt::Alignment expected;
    };
    // Qt::AlignCenter combines the horizontal and the vertical centre flag, so one constant covers
    // both directions.
    const Row rows[] = {
        {CellAlignment::LeftBottom, Qt::AlignLeft | Qt::AlignBottom},
        {CellAlignment::CenterCenter, Qt::AlignCenter},
        {CellAlignment::RightTop, Qt::AlignRight | Qt::AlignTop},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.alignment));
        EXPECT_EQ(cellTextAlignment(row.alignment), row.expected);
    }
}

}  // namespace
}  // namespace kelvarin::qt
