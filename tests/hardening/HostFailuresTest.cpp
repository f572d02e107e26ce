// A host dictionary that fails at each step of the editor's OK and of an import in turn: every
// failure is reported through the error convention, nothing escapes to the host, what the
// operation created is released, and no failed write leaves "OK" behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "adapters/libxml2/Libxml2DomFactory.h"
#include "component/ComponentState.h"
#include "editor/frmFuncDlg.h"
#include "entry/clsWizDlgs.h"
#include "model/ModelState.h"
#include "tests/editor/EditorFixture.h"
#include "tests/hardening/FailingDictionary.h"
#include "tests/support/Fakes.h"
#include "ui/HeadlessModalHost.h"
#include "ui/ModalHost.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::test {
namespace {

namespace fs = std::filesystem;

// Runs an operation once with a dictionary that counts but does not fail, then repeats it once for
// each recorded call with that call failing. The recorded list sets the loop's length and names
// the step in the trace, so new host calls are covered without changing the tests. After a failing
// run there must be exactly one report of the host's error, under the expected title, and no "OK"
// entry. The OK button and the import share this scheme and differ in when they arm the
// dictionary.
class HostFailures : public ::testing::Test {
  protected:
    HostFailures() {
        // The members are built before this body runs, so the real XML parser is set on top of the
        // fakes and host is ready to install.
        services().xml = std::make_shared<libxml2::Libxml2DomFactory>();
        ui::installModalHost(host);
    }

    // The boxes that carry the host's failure.
    std::vector<MessageShown> failureReports() const {
        std::vector<MessageShown> reports;
        for (const MessageShown& box : fakes.transcript->messages()) {
            // Matching on the text alone keeps reports under an unexpected title in the list,
            // where the caller's comparison then fails.
            if (box.text == kHostFailureReport)
                reports.push_back(box);
        }
        return reports;
    }

    FakeServices fakes;
    std::shared_ptr<ui::HeadlessModalHost> host = std::make_shared<ui::HeadlessModalHost>();

  private:
};

// Another function of the project, so OK's name check reads the host's list.
void listOtherFunction(Dictionary& oSD) {
    oSD.setItem(Text(keys::kFuncCount), int16_t{1});
    oSD.setItem(Text(u"FuncName1"), Text(u"Other"));
}

TEST_F(HostFailures, EveryFailingStepOfOkIsReportedAndLeavesNoOk) {
    // Opens the editor on a valid function, arms the dictionary, presses OK; gives the operations
    // OK performed.
    const auto pressOk = [&](std::optional<int> failAt) {
        // Preparation goes through content(), which bypasses the counting.
        auto sd = std::make_shared<FailingDictionary>();
        putFunction(sd->content(), validFunction());
        sd->content().setItem(Text(keys::kOperation), int16_t{1});
        listOtherFunction(sd->content());
        fakes.transcript->clear();
        // The action is queued now and runs while DisplayDialog shows the editor. Arming inside it
        // leaves out the reads made on opening, so step 1 is the first call made by OK itself.
        host->enqueue([&](ui::UserActionDriver& d) {
            sd->arm(failAt);
            d.click(u"OKButton");
        });
        clsWizDlgs wizard;
        EXPECT_NO_THROW(wizard.DisplayDialog(sd));
        EXPECT_FALSE(FuncDlg().form().isShown());
        EXPECT_EQ(FuncDlg().state().oFunc, nullptr) << "the editor kept its function";
        return sd;
    };

    const auto clean = pressOk(std::nullopt);
    const std::vector<std::string> steps = clean->operations();
    ASSERT_TRUE(clean->content().exists(Text(keys::kOK)));
    // Guards against a loop that would pass because there was hardly anything to fail.
    ASSERT_GT(steps.size(), 3U);

    for (int n = 1; n <= static_cast<int>(steps.size()); ++n) {
        // Steps count from 1 but the list from 0, so step 1 is steps[0].
        SCOPED_TRACE("failing at step " + std::to_string(n) + ": " + steps[n - 1]);
        const auto sd = pressOk(n);
        // Proves that the run reached step n; otherwise the checks below would say nothing about
        // it.
        ASSERT_TRUE(sd->failed());
        EXPECT_EQ(failureReports(),
                  std::vector{okBox(u"Error in OKButton_Click", kHostFailureReport)});
        EXPECT_FALSE(sd->content().exists(Text(keys::kOK)));
    }
}

class ImportFailures : public HostFailures {
  protected:
    ImportFailures() {
        // The process id keeps test processes running at the same time out of each other's folder.
        m_folder = fs::temp_directory_path() / ("kelvarin-hardening-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        m_path = m_folder / "two.pds";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before an import reads it.
        std::ofstream(m_path) << "<QORPACKAGE>" << function("A") << function("B")
                              << "</QORPACKAGE>\n";
        fakes.fs->addFile(fromUtf8(m_path.string()));
    }
    ~ImportFailures() override {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        fs::remove_all(m_folder, ec);
    }

    static std::string function(const std::string& name) {
        return "<QOROBJECT TYPE=\"Function\" NAME=\"" + name +
               "\"><FUNCTIONDEF A_TYPE=\"2\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/>"
               "<PARAMETERTYPE INDEX=\"1\" NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/>"
               "<PARAMETERTYPE INDEX=\"1\" NAME=\"y\" TYPE=\"1\" INPARAMETER=\"false\"/>"
               "<FUNC_PROPERTYSET><FUNC_PROPERTY NAME=\"p\" TYPE=\"long\" DEFAULT=\"1\"/>"
               "</FUNC_PROPERTYSET></QOROBJECT>";
    }

    std::shared_ptr<FailingDictionary> import(std::optional<int> failAt) {
        auto sd = std::make_shared<FailingDictionary>();
        listOtherFunction(sd->content());
        sd->content().setItem(Text(u"Marker"), Text(u"kept"));
        // Armed before LoadPDS is called, so the import's host calls count from its very first
        // one.
        sd->arm(failAt);
        fakes.transcript->clear();
        fakes.files->choose(fromUtf8(m_path.string()));
        clsWizDlgs wizard;
        EXPECT_NO_THROW(wizard.LoadPDS(sd));
        return sd;
    }

  private:
    fs::path m_folder;
    fs::path m_path;
};

TEST_F(ImportFailures, EveryFailingStepIsReportedAndLeavesNoOk) {
    const auto clean = import(std::nullopt);
    const std::vector<std::string> steps = clean->operations();
    ASSERT_TRUE(clean->content().exists(Text(keys::kOK)));
    // removeAll is the import's first write. Its position separates the steps that only read from
    // those that change the dictionary.
    const auto firstWrite = std::find(steps.begin(), steps.end(), "removeAll");
    ASSERT_NE(firstWrite, steps.end());

    for (int n = 1; n <= static_cast<int>(steps.size()); ++n) {
        SCOPED_TRACE("failing at step " + std::to_string(n) + ": " + steps[n - 1]);
        const auto sd = import(n);
        ASSERT_TRUE(sd->failed());
        // Before the writes, the host's function names are being read by the name check.
        const bool writing = n > firstWrite - steps.begin();
        const Text routine = writing ? u"Error in LoadPDS" : u"Error in ValidateFuncName";
        EXPECT_EQ(failureReports(), std::vector{okBox(routine, kHostFailureReport)});
        EXPECT_FALSE(sd->content().exists(Text(keys::kOK)));
        // The marker is checked only for failures before removeAll, since a later failure finds
        // the old content already cleared.
        if (!writing) {
            EXPECT_EQ(sd->content().item(Text(u"Marker")), Variant(Text(u"kept")))
                << "a failed import changed the dictionary";
        }
    }
}

}  // namespace
}  // namespace kelvarin::test
