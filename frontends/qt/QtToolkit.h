// The Qt side of an on-screen run: the application object and the services it supplies.
#pragma once

#include <memory>

#include "platform/FileDialogService.h"
#include "platform/MessageBoxService.h"
#include "ui/ModalHost.h"

class QApplication;

namespace kelvarin::qt {

class QtToolkit {
  public:
    // Uses the running QApplication, or creates one from the program's arguments (argc must
    // outlive the toolkit, as Qt keeps a reference to it).
    QtToolkit(int& argc, char** argv);
    ~QtToolkit();
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    std::shared_ptr<MessageBoxService> messageBoxes() const { return m_messageBoxes; }
    std::shared_ptr<FileDialogService> fileDialog() const { return m_fileDialog; }
    std::shared_ptr<ui::ModalHost> modalHost() const { return m_modalHost; }

  private:
    std::unique_ptr<QApplication> m_ownApplication;
    std::shared_ptr<MessageBoxService> m_messageBoxes;
    std::shared_ptr<FileDialogService> m_fileDialog;
    std::shared_ptr<ui::ModalHost> m_modalHost;
};

}  // namespace kelvarin::qt
