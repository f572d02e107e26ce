// A modal QMessageBox per request.
#include "frontends/qt/QtMessageBoxes.h"

#include <QMessageBox>

#include "frontends/qt/DialogParent.h"
#include "frontends/qt/GuiThread.h"
#include "frontends/qt/QtText.h"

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
    box.exec();
    return withCancel && box.clickedButton() != box.button(QMessageBox::Ok) ? MsgAnswer::Cancel
                                                                            : MsgAnswer::Ok;
}

}  // namespace kelvarin::qt
