// kelvarin_qt_screenshots FOLDER: renders the editor dialog in the states the documentation
// shows (add mode, edit mode with both grids filled, an R function, the property grid scrolled
// right with its editor open) and writes one PNG of each into FOLDER.
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

#include "tests/qt/EditorSession.h"

namespace kelvarin::qt::test {
namespace {

// Renders the editor dialog in four prepared states and writes each as a PNG. Each picture gets
// its own session, is grabbed while the dialog is open, and reports its path on stdout, or on
// stderr when writing fails. One picture that cannot be written does not stop the next: failures
// are counted, and a count above zero makes the program return 1.
bool save(QDialog& dialog, const QDir& folder, const char* file) {
    const QString path = folder.filePath(QString::fromLatin1(file));
    const bool saved = dialog.grab().toImage().save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
                 qPrintable(QDir::toNativeSeparators(path)));
    return saved;
}

int writeAll(const QDir& folder) {
    int failures = 0;
    const auto shoot = [&](const std::function<void(EditorSession&)>& prepare,
                           const std::function<void(QDialog&)>& actions, const char* file) {
        EditorSession session;
        prepare(session);
        // Stays false if the session ends before the callback reaches save(), so such a picture
        // counts as failed.
        bool saved = false;
        session.run([&](QDialog& dialog) {
            actions(dialog);
            saved = save(dialog, folder, file);
        });
        failures += saved ? 0 : 1;
    };

    shoot([](EditorSession& s) { s.addFunction(); }, [](QDialog&) {}, "editor-add.png");
    shoot([](EditorSession& s) { s.editFunction(weightedMean()); }, [](QDialog&) {},
          "editor-edit.png");
    shoot([](EditorSession& s) { s.editFunction(smoothSeries()); }, [](QDialog&) {},
          "editor-rfunction.png");
    shoot([](EditorSession& s) { s.editFunction(weightedMean()); },
          [](QDialog& dialog) {
              GridWidget& props = gridWidget(dialog, "grdProps");
              // Scrolling comes before the click, because cellRect() has to give the place of cell
              // 2,4 after the scroll.
              props.horizontalBar().triggerAction(QAbstractSlider::SliderToMaximum);
              QTest::mouseClick(&props, Qt::LeftButton, {}, props.cellRect(2, 4).center());
          },
          "editor-properties-scrolled.png");
    return failures;
}

}  // namespace
}  // namespace kelvarin::qt::test

int main(int argc, char** argv) {
    // Has to precede QApplication, which picks its platform when constructed. A value already set
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication, which takes Qt's own options out of argc and argv, so that only
    // FOLDER is left to count.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvarin_qt_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "kelvarin_qt_screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    return kelvarin::qt::test::writeAll(folder) == 0 ? 0 : 1;
}
