// A host that calls the entry object again while one of its operations has handed control to
// the host (inside the host's dictionary, as a handler does while a box pumps messages): the
// inner call of DisplayDialog or LoadPDS is refused, help calls go through, and the outer
// operation finishes on its own dictionary, which only it still references.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "adapters/libxml2/Libxml2DomFactory.h"
#include "entry/clsWizDlgs.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/Fakes.h"
#include "ui/HeadlessModalHost.h"
#include "ui/ModalHost.h"

namespace kelvarin::test {
namespace {

namespace fs = std::filesystem;

// The host's dictionary as the operation sees it: forwards to content the test keeps, and runs
// the host's code once, on the first call of the kind given. The operation holds the only
// reference to the object itself.
class ReenteringDictionary final : public HostDictionary {
  public:
    // The operation under test decides the kind: the editor reads its data through item, while an
    // import writes its result through add.
    enum class On { Item, Add };
    ReenteringDictionary(std::shared_ptr<Dictionary> content, On on, std::function<void()> host)
        : m_content(std::move(content)), m_on(on), m_host(std::move(host)) {}

    Variant item(const Variant& key) override {
        // The host's code runs before the value is fetched, so the nested call comes while the
        // operation is still waiting for its answer.
        handOver(On::Item);
        return m_content->item(key);
    }
    void setItem(Variant key, Variant value) override {
        // Writes through setItem do not hand over, and neither do the other forwarding methods;
        // only item and add can trigger the host's code.
        m_content->setItem(std::move(key), std::move(value));
    }
    void add(Variant key, Variant value) override {
        handOver(On::Add);
        m_content->add(std::move(key), std::move(value));
    }
    void removeAll() override { m_content->removeAll(); }
    int32_t count() const override { return m_content->count(); }
    bool exists(const Variant& key) const override { return m_content->exists(key); }
    std::vector<Variant> keys() const override { return m_content->keys(); }
    std::vector<Variant> items() const override { return m_content->items(); }

  private:
    void handOver(On kind) {
        if (kind != m_on || !m_host)
            return;
        // Empties m_host before calling, so the code runs once: later calls of the same kind,
        // including any made from inside it, find nothing to run. The callable lives on as a
        // temporary until the call returns.
        std::exchange(m_host, nullptr)();
    }

    // Shared with the test, which reads the result here after the operation has let go of the
    // wrapper.
    std::shared_ptr<Dictionary> m_content;
    On m_on;
    std::function<void()> m_host;
};

class Reentry : public ::testing::Test {
  protected:
    Reentry() {
        services().xml = std::make_shared<libxml2::Libxml2DomFactory>();
        // The modal member has its initializer below, so it already exists when this body runs.
        ui::installModalHost(modal);
        m_folder = fs::temp_directory_path() / ("kelvarin-reentry-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        package = fromUtf8((m_folder / "one.pds").string());
        // The temporary stream closes at the end of the statement, so the complete file is on disk
        // before any test reads it.
        std::ofstream(m_folder / "one.pds")
            << "<QORPACKAGE><QOROBJECT TYPE=\"Function\" NAME=\"A\"><FUNCTIONDEF A_TYPE=\"2\" "
               "INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/><PARAMETERTYPE INDEX=\"1\" "
               "NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/><PARAMETERTYPE INDEX=\"1\" NAME=\"y\" "
               "TYPE=\"1\" INPARAMETER=\"false\"/></QOROBJECT></QORPACKAGE>\n";
        // The file on disk is not enough: the fake file system has to know the path as well.
        fakes.fs->addFile(package);
        fakes.fs->addFile(u"/v/FunctionPluginHelp.chm");
    }
    ~Reentry() override {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    FakeServices fakes;
    std::shared_ptr<ui::HeadlessModalHost> modal = std::make_shared<ui::HeadlessModalHost>();
    Text package;

  private:
    fs::path m_folder;
};

using Operation = std::function<void(clsWizDlgs&, std::shared_ptr<HostDictionary>)>;

const Operation kLoadPDS = [](clsWizDlgs& w, std::shared_ptr<HostDictionary> d) {
    // Moving the pointer on leaves the operation with the last reference, which is the situation
    // these tests are about.
    w.LoadPDS(std::move(d));
};
const Operation kDisplayDialog = [](clsWizDlgs& w, std::shared_ptr<HostDictionary> d) {
    w.DisplayDialog(std::move(d));
};
// Help calls take no dictionary, so the one passed in is ignored; the parameter is there to fit
// the Operation signature.
const Operation kHelp = [](clsWizDlgs& w, std::shared_ptr<HostDictionary>) {
    w.SetHelpFile(u"/v/vintrel");
    w.OpenTopic(7);
};

TEST_F(Reentry, ANestedOperationIsRefusedAndTheOuterOneFinishesOnItsOwnDictionary) {
    struct Row {
        const char* name;
        Operation outer;
        ReenteringDictionary::On on;
        Operation inner;
        std::optional<int32_t> innerError;  // none: the inner call goes through
        bool outerHasPath = false;          // the outer import needs no file dialog
    };
    // Defined inside the test, unlike the other operations, because it needs the fixture's package
    // path.
    const Operation loadPDSFile = [this](clsWizDlgs& w, std::shared_ptr<HostDictionary> d) {
        w.LoadPDSFile(std::move(d), package);
    };
    const Row rows[] = {
        {"LoadPDS inside LoadPDS's write", kLoadPDS, ReenteringDictionary::On::Add, kLoadPDS,
         kErrOperationRunning},
        {"DisplayDialog inside LoadPDS's write", kLoadPDS, ReenteringDictionary::On::Add,
         kDisplayDialog, kErrOperationRunning},
        {"help inside LoadPDS's write", kLoadPDS, ReenteringDictionary::On::Add, kHelp,
         std::nullopt},
        {"LoadPDS inside the editor's load", kDisplayDialog, ReenteringDictionary::On::Item,
         kLoadPDS, kErrOperationRunning},
        {"DisplayDialog inside the editor's load", kDisplayDialog, ReenteringDictionary::On::Item,
         kDisplayDialog, kErrOperationRunning},
        {"LoadPDSFile inside LoadPDS's write", kLoadPDS, ReenteringDictionary::On::Add, loadPDSFile,
         kErrOperationRunning},
        {"LoadPDS inside LoadPDSFile's write", loadPDSFile, ReenteringDictionary::On::Add, kLoadPDS,
         kErrOperationRunning, true},
        {"LoadPDSFile inside the editor's load", kDisplayDialog, ReenteringDictionary::On::Item,
         loadPDSFile, kErrOperationRunning},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows pair On::Add with an import as the outer call and On::Item with the editor, so
        // the trigger also tells which preparation is needed.
        const bool importing = row.on == ReenteringDictionary::On::Add;
        auto content = std::make_shared<Dictionary>();
        if (importing) {
            // LoadPDSFile already has its path. A choice queued for it would stay unused and fail
            // the check on pendingResults below.
            if (!row.outerHasPath)
                fakes.files->choose(package);
        } else {
            putFunction(*content, validFunction());
            content->setItem(Text(keys::kOperation), int16_t{1});
            // Queued before the outer call, because that call does not return until the dialog has
            // been closed.
            modal->enqueue([](ui::UserActionDriver& d) { d.click(u"OKButton"); });
        }
        clsWizDlgs wizard;
        // Stays empty when the inner call throws nothing, which is what the help row expects.
        std::optional<int32_t> innerError;
        auto dictionary = std::make_shared<ReenteringDictionary>(content, row.on, [&] {
            try {
                // The inner call uses the same wizard object but a dictionary of its own, so a
                // refusal comes from the running operation and not from a shared dictionary.
                row.inner(wizard, std::make_shared<Dictionary>());
            } catch (const AutomationError& e) {
                innerError = e.number();
            }
        });
        // Gives away the test's only reference to the wrapper; if the operation dropped it during
        // the nested call, the rest of its work would have no dictionary.
        row.outer(wizard, std::move(dictionary));

        EXPECT_EQ(innerError, row.innerError);
        EXPECT_TRUE(content->exists(Text(keys::kOK))) << "the outer operation completed";
        // The single queued choice went to the outer import.
        EXPECT_EQ(fakes.files->pendingResults(), 0U);
        EXPECT_EQ(modal->displays(), importing ? 0 : 1) << "the editor was shown once, if at all";
        // A new host for each row starts the display count at zero again and carries over no
        // queued click. It must be installed too, since the previous one is still in use until
        // then.
        modal = std::make_shared<ui::HeadlessModalHost>();
        ui::installModalHost(modal);
    }
}

}  // namespace
}  // namespace kelvarin::test
