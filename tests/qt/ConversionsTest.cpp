// The front end's small translations: keys to key codes, filters to Qt's form, cell alignments
// to where the text goes.
#include <gtest/gtest.h>

#include <QLocale>

#include "frontends/qt/FileFilter.h"
#include "frontends/qt/GridWidget.h"
#include "frontends/qt/KeyCodes.h"

namespace kelvarin::qt {
namespace {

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
    EXPECT_EQ(platformShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(platformShiftState(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

TEST(FileFilter, BarSeparatedPairsAsQtFilters) {
    struct Row {
        const char16_t* filter;
        QStringList expected;
    };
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
    // Numbers are read in the user's locale; this test's numbers are written in en-US.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Row {
        CellAlignment alignment;
        const char* text;
        Qt::Alignment expected;
    };
    const Row rows[] = {
        {CellAlignment::General, "0.75", Qt::AlignRight | Qt::AlignVCenter},
        {CellAlignment::General, "-2", Qt::AlignRight | Qt::AlignVCenter},
        {CellAlignment::General, "smooth.R", Qt::AlignLeft | Qt::AlignVCenter},
        {CellAlignment::General, "", Qt::AlignLeft | Qt::AlignVCenter},
        {CellAlignment::LeftBottom, "0.75", Qt::AlignLeft | Qt::AlignBottom},
        {CellAlignment::CenterCenter, "Name", Qt::AlignCenter},
        {CellAlignment::RightTop, "x", Qt::AlignRight | Qt::AlignTop},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(cellTextAlignment(row.alignment, QString::fromLatin1(row.text)), row.expected);
    }
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace kelvarin::qt
