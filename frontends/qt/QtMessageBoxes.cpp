// A modal QMessageBox per request.
#include "frontends/qt/QtMessageBoxes.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "frontends/qt/DialogParent.h"
#include "frontends/qt/GuiThread.h"
#include "frontends/qt/QtText.h"
#include "frontends/qt/WindowHints.h"

namespace kelvarin::qt {
namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Room for the title in the window manager's title bar: the text in the dialog's font (title
// bars use one of about that size), its icon and close button, and the bar's margins.
constexpr int kTitleBarExtra = 120;

// A box sizes itself to its text; a short text under a long title would have the title cut
// ("Error in ..._Click"), so the box is widened to hold the title.
void makeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

MsgAnswer QtMessageBoxes::show(const MessageBoxRequest& request) {
    requireGuiThread();
    const bool withCancel = request.buttons == MsgButtons::OkCancel;
    QMessageBox box(qtIcon(request.icon), toQString(request.title), toQString(request.text),
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    markAsDialogWindow(box);
    makeRoomForTitle(box);
    box.exec();
    return withCancel && box.clickedButton() != box.button(QMessageBox::Ok) ? MsgAnswer::Cancel
                                                                            : MsgAnswer::Ok;
}

}  // namespace kelvarin::qt
