// A modal QFileDialog per request.
#include "frontends/qt/QtFileDialog.h"

#include <QDir>
#include <QFileDialog>

#include "frontends/qt/DialogParent.h"
#include "frontends/qt/FileFilter.h"
#include "frontends/qt/GuiThread.h"
#include "frontends/qt/QtText.h"

namespace kelvarin::qt {

Text QtFileDialog::showOpen(const FileOpenRequest& request) {
    requireGuiThread();
    QFileDialog dialog(dialogParent(), toQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name, existing or not: the callers check the file themselves. No request flag asks
    // for an existing file, and the read-only box (kOfnHideReadOnly) does not exist here.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.initialFileName.empty())
        dialog.selectFile(toQString(request.initialFileName));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? Text{} : fromQString(QDir::toNativeSeparators(chosen.front()));
}

}  // namespace kelvarin::qt
