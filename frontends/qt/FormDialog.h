// The window of a modal form: a fixed-size dialog without minimize or maximize buttons, centred
// on the screen, whose close box and keys belong to the form.
#pragma once

#include <QDialog>
#include <functional>

namespace kelvarin::qt {

class FormDialog final : public QDialog {
  public:
    explicit FormDialog(QWidget* owner);

    // The close box asks; the form decides. The dialog closes only through finish().
    void onCloseBox(std::function<void()> handler) { m_closeBox = std::move(handler); }
    // The form has unloaded: the dialog closes and its modal run ends.
    void finish();
    bool finished() const { return m_finished; }

    void setClientSize(const QSize& size);
    void centreOnScreen();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Escape are the form's keys (its KeyDown sees them first); the dialog neither
    // presses a default button nor rejects itself.
    void keyPressEvent(QKeyEvent* event) override;
    // A window manager that minimizes it anyway (some ignore the hint) gets it back at once: a
    // modal dialog out of the task bar would otherwise be lost while it blocks the host.
    void changeEvent(QEvent* event) override;

  private:
    std::function<void()> m_closeBox;
    bool m_finished = false;
};

}  // namespace kelvarin::qt
