// Timers started before a modal loop run the test's steps inside it.
#include "tests/qt/DialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "frontends/qt/QtModalHost.h"

namespace kelvarin::qt::test {
namespace {

// The topmost modal dialog once it is active; null when none comes up.
QDialog* modalDialog() {
    QDialog* dialog = nullptr;
    const bool up = QTest::qWaitFor([&] {
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return dialog != nullptr;
    });
    if (up && !QTest::qWaitForWindowActive(dialog))
        ADD_FAILURE() << "the dialog did not become active";
    return dialog;
}

void runGuarded(const std::function<void(QDialog&)>& steps, QDialog& dialog) {
    try {
        steps(dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the steps failed: " << error.what();
    }
}

}  // namespace

void whileModal(const std::function<void()>& open, const Steps& steps) {
    // A timer object, not a single shot: it dies with this call if no dialog ever runs.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QDialog* dialog = modalDialog();
        if (dialog == nullptr) {
            ADD_FAILURE() << "the dialog did not come up";
            return;
        }
        runGuarded(steps, *dialog);
        if (dialog->isVisible())
            dialog->close();
    });
    timer.start(0);
    open();
}

void runInDialog(ui::Form& form, const Steps& steps) {
    whileModal([&] { QtModalHost().runModal(form); }, steps);
}

struct OnNextModal::Timer {
    QTimer timer;
};

OnNextModal::OnNextModal(std::function<void(QDialog&)> action)
    : m_timer(std::make_unique<Timer>()) {
    m_timer->timer.setSingleShot(true);
    QObject::connect(&m_timer->timer, &QTimer::timeout, [this, action = std::move(action)] {
        m_ran = true;
        QDialog* dialog = modalDialog();
        if (dialog == nullptr)
            return;
        runGuarded(action, *dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open; it is rejected so the test goes on";
            dialog->reject();
        }
    });
    m_timer->timer.start(0);
}

OnNextModal::~OnNextModal() = default;

}  // namespace kelvarin::qt::test
