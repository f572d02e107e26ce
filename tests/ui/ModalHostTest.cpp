// The modal seam: the headless host runs a script between Load and the end and always leaves the
// form closed; each thread has its own host.
#include <gtest/gtest.h>

#include <thread>

#include "automation/AutomationError.h"
#include "automation/ThreadContext.h"
#include "tests/support/ModalHostContract.h"
#include "tests/ui/SampleForm.h"
#include "ui/ActionError.h"
#include "ui/ControlErrors.h"
#include "ui/HeadlessModalHost.h"
#include "ui/ModalHost.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::ui {
namespace {

using test::SampleForm;
using Log = std::vector<std::string>;

// Puts a form through HeadlessModalHost and reads from its log and state what happened. LoggedForm
// adds load, unload and button entries to the sample form's log, so one list shows the order of
// form events and script steps. Tests either call runModal on a host of their own or install one
// for the current thread and reach it through modalHost(). The last unload entry tells who closed
// the form: its own code or the host by the close box.
struct LoggedForm : SampleForm {
    LoggedForm() {
        form.onLoad([this] { log.push_back("Load"); });
        form.onUnload([this](UnloadMode mode) {
            log.push_back(mode == UnloadMode::CloseBox ? "Unload close box" : "Unload code");
        });
        cmdOK.onClick([this] {
            log.push_back("cmdOK_Click");
            form.unload();
        });
    }
};

// A context of the test's own with a host installed.
class InstalledHost {
  public:
    explicit InstalledHost(std::shared_ptr<ModalHost> host) { installModalHost(std::move(host)); }

  private:
    // Members are built before the constructor body runs, so this context is in place when
    // installModalHost is called.
    ThreadContext m_context;
};

TEST(HeadlessModalHost, RunsTheScriptWhileShownThenClosesByTheCloseBox) {
    LoggedForm f;
    // The test keeps its own shared_ptr so that it can still ask the host for displays() after
    // handing it over.
    auto host = std::make_shared<HeadlessModalHost>([&](UserActionDriver& d) {
        f.log.push_back(f.form.isShown() ? "script, shown" : "script, not shown");
        d.click(u"chkFlag");
    });
    InstalledHost installed(host);
    modalHost().runModal(f.form);
    EXPECT_EQ(f.log, (Log{"Load", "script, shown", "chkFlag_Click 1", "Unload close box"}));
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_EQ(host->displays(), 1);
}

TEST(HeadlessModalHost, AScriptThatClosesTheFormIsNotClosedAgain) {
    LoggedForm f;
    HeadlessModalHost host([](UserActionDriver& d) { d.click(u"cmdOK"); });
    host.runModal(f.form);
    EXPECT_EQ(f.log, (Log{"Load", "cmdOK_Click", "Unload code"}));
}

TEST(HeadlessModalHost, AFailingScriptClosesTheFormAndReportsTheFailure) {
    LoggedForm f;
    HeadlessModalHost host([](UserActionDriver& d) { d.click(u"cmdMissing"); });
    EXPECT_THROW(host.runModal(f.form), ActionError);
    EXPECT_EQ(f.log, (Log{"Load", "Unload close box"}));
    EXPECT_FALSE(f.form.isLoaded());
}

TEST(HeadlessModalHost, AFormThatUnloadsWhileLoadingRunsNoScript) {
    LoggedForm f;
    // Unload is called from inside the load event, so runModal has to notice that the form is gone
    // before it starts the script.
    f.form.onLoad([&] { f.form.unload(); });
    bool ran = false;
    HeadlessModalHost host([&](UserActionDriver&) { ran = true; });
    host.runModal(f.form);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(f.form.isLoaded());
}

TEST(HeadlessModalHost, ScriptsRunOnePerDisplayFromTheDesignEachTime) {
    LoggedForm f;
    HeadlessModalHost host;
    host.enqueue([](UserActionDriver& d) { d.type(u"txtName", u"first"); });
    host.enqueue([&](UserActionDriver&) {
        f.log.push_back("second sees '" + toUtf8(f.txtName.text()) + "'");
    });
    host.runModal(f.form);
    // The text can still be read after the unload. The next load resets it, which is why the
    // second script sees ''.
    EXPECT_EQ(f.txtName.text(), u"first");
    host.runModal(f.form);
    // Both scripts are used up by now; the form is still loaded, closed and counted as the third
    // display.
    host.runModal(f.form);
    EXPECT_EQ(f.log, (Log{"Load", "Unload close box", "Load", "second sees ''", "Unload close box",
                          "Load", "Unload close box"}));
    EXPECT_EQ(host.displays(), 3);
}

TEST(HeadlessModalHost, AShownFormCannotBeShownAgain) {
    LoggedForm f;
    HeadlessModalHost inner;
    int32_t number = 0;
    HeadlessModalHost outer([&](UserActionDriver&) {
        try {
            inner.runModal(f.form);
        } catch (const AutomationError& e) {
            number = e.number();
        }
    });
    outer.runModal(f.form);
    EXPECT_EQ(number, kErrFormAlreadyShown);
    EXPECT_EQ(f.log, (Log{"Load", "Unload close box"})) << "the inner display left the form alone";
}

TEST(ModalHost, EachThreadHasItsOwn) {
    InstalledHost installed(std::make_shared<HeadlessModalHost>());
    EXPECT_NO_THROW(modalHost());
    int32_t number = 0;
    std::thread other([&] {
        // The exception must be caught inside the thread, because one that leaves a thread
        // function ends the whole program.
        try {
            modalHost();
        } catch (const AutomationError& e) {
            number = e.number();
        }
    });
    // The join also makes the write to number visible here.
    other.join();
    EXPECT_EQ(number, err::kObjectNotSet);
}

}  // namespace
}  // namespace kelvarin::ui

namespace kelvarin::test {
// The macro builds on names the suite's registration defined, so it has to stand in the suite's
// namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, ModalHostContract, ui::HeadlessModalHost);
}  // namespace kelvarin::test
