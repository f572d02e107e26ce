// The build with the Qt front end: Qt message boxes, the Qt file dialog and the Qt renderer of
// the editor as its modal host.
#include "frontends/cli/OnScreen.h"
#include "frontends/qt/QtToolkit.h"

namespace kelvarin::cli {
namespace {

class QtOnScreen final : public OnScreenToolkit {
  public:
    QtOnScreen(int& argc, char** argv) : m_qt(argc, argv) {}
    std::shared_ptr<MessageBoxService> messageBoxes() override { return m_qt.messageBoxes(); }
    std::shared_ptr<FileDialogService> fileDialog() override { return m_qt.fileDialog(); }
    std::shared_ptr<ui::ModalHost> modalHost() override { return m_qt.modalHost(); }

  private:
    qt::QtToolkit m_qt;
};

}  // namespace

std::unique_ptr<OnScreenToolkit> openOnScreenToolkit(int& argc, char** argv) {
    return displayAvailable() ? std::make_unique<QtOnScreen>(argc, argv) : nullptr;
}

}  // namespace kelvarin::cli
