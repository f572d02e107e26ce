// The action script run against a small headless form: actions, queued answers, dump, and the
// line of a refused action.
#include <gtest/gtest.h>

#include "frontends/cli/UsageError.h"
#include "frontends/cli/script/ScriptRunner.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/HeadlessModalHost.h"
#include "ui/TextBox.h"

namespace kelvarin::cli {
namespace {

using Json = nlohmann::ordered_json;

// Runs action scripts against a small form and looks at what they leave behind. TestForm builds
// the form and its controls; ScriptRun holds the queues, transcript and size limit, and calling it
// hands a ScriptRunner to a HeadlessModalHost that runs the form. The tests then read the
// controls, queues and transcript. A refused action leaves the call as a UsageError that names the
// script and line.
struct TestForm {
    ui::Form form{u"frmTest"};
    // Members are initialised in the order they are declared, so the form has to stay ahead of the
    // controls it creates.
    ui::TextBox& name = form.create<ui::TextBox>(u"txtName", {100, 200, 1500, 300});
    ui::CheckBox& flag = form.create<ui::CheckBox>(u"chkFlag", {100, 600, 1500, 300});
    ui::ComboBox& kind = form.create<ui::ComboBox>(u"cbxKind", {100, 1000, 1500, 300});
    ui::Button& off = form.create<ui::Button>(u"cmdOff", {2000, 200, 900, 375});
    ui::Button& ok = form.create<ui::Button>(u"cmdOK", {2000, 700, 900, 375});
    int clicks = 0;

    TestForm() {
        form.setCaption(u"Test");
        flag.setCaption(u"&Flag");
        kind.addItem(u"alpha");
        kind.addItem(u"beta");
        off.setEnabled(false);
        // The handler keeps this pointer, so a TestForm must stay where it was built. Unloading
        // the form is what lets a script close it through cmdOK.
        ok.onClick([this] {
            ++clicks;
            form.unload();
        });
    }
};

struct ScriptRun {
    // Shared with the runner, so a test can still read the queues and the transcript after the
    // host and runner are gone.
    std::shared_ptr<AnswerQueue> answers = std::make_shared<AnswerQueue>();
    std::shared_ptr<FileQueue> files = std::make_shared<FileQueue>();
    std::shared_ptr<Transcript> transcript = std::make_shared<Transcript>();
    std::size_t maxTranscriptBytes = kMaxTranscriptBytes;

    void operator()(ui::Form& form, std::string_view script) {
        // "s.txt" is only a label, used at the start of error messages; the script itself comes
        // from the string.
        ui::HeadlessModalHost host(ScriptRunner(std::string(script), "s.txt", answers, files,
                                                transcript, maxTranscriptBytes));
        host.runModal(form);
    }
};

TEST(ScriptRunner, ActionsReachTheControlsAndQueuesFillInOrder) {
    TestForm t;
    ScriptRun run;
    // Only the first space after txtName separates, so the second one belongs to the typed text,
    // and a # inside a line starts no comment. The pick counts from 0, so 1 selects "beta". The
    // dump has to come before the click on cmdOK, which closes the form.
    run(t.form,
        "type txtName  Sum of #values\n"
        "click chkFlag\n"
        "pick cbxKind 1\n"
        "answer cancel\n"
        "file /tmp/a.R\n"
        "file-cancel\n"
        "dump\n"
        "click cmdOK\n");
    EXPECT_EQ(t.clicks, 1);
    EXPECT_FALSE(t.form.isShown());
    // This form asks no questions, so the answers are still queued and the test takes them out in
    // script order. The cancelled file choice is queued as an empty text.
    EXPECT_EQ(run.answers->pop(), MsgAnswer::Cancel);
    EXPECT_EQ(run.files->pop(), Text(u"/tmp/a.R"));
    EXPECT_EQ(run.files->pop(), Text());
    EXPECT_EQ(run.files->size(), 0u);

    // An assertion, not an expectation, because the next line reads entry 0.
    ASSERT_EQ(run.transcript->entries().size(), 1u);
    const Json& state = std::get<StateRecord>(run.transcript->entries()[0]).state();
    const Json expected = Json::parse(R"({
        "kind": "state", "caption": "Test", "focus": "cbxKind",
        "controls": {
            "txtName": {"visible": true, "enabled": true, "left": 100, "top": 200,
                        "width": 1500, "height": 300, "text": " Sum of #values"},
            "chkFlag": {"visible": true, "enabled": true, "left": 100, "top": 600,
                        "width": 1500, "height": 300, "text": "&Flag", "value": 1},
            "cbxKind": {"visible": true, "enabled": true, "left": 100, "top": 1000,
                        "width": 1500, "height": 300, "text": "beta", "listIndex": 1,
                        "list": ["alpha", "beta"]},
            "cmdOff": {"visible": true, "enabled": false, "left": 2000, "top": 200,
                       "width": 900, "height": 375, "text": ""},
            "cmdOK": {"visible": true, "enabled": true, "left": 2000, "top": 700,
                      "width": 900, "height": 375, "text": ""}},
        "grids": {}})");
    EXPECT_EQ(state, expected) << state.dump(2);
}

TEST(ScriptRunner, ARefusedActionStopsTheScriptAtItsLine) {
    struct Row {
        const char* name;
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"disabled control", "type txtName a\n\nclick cmdOff\ntype txtName b\n", "s.txt:3: "},
        {"unknown control", "# comment\nclick cmdNothing\n", "s.txt:2: "},
        {"wrong kind", "pick txtName 0\n", "s.txt:1: "},
        {"after the dialog closed", "click cmdOK\nclick chkFlag\n", "s.txt:2: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestForm t;
        ScriptRun run;
        try {
            run(t.form, row.script);
            ADD_FAILURE() << "no error";
        } catch (const UsageError& error) {
            const std::string what = error.what();
            // Only the start is compared, leaving the wording free; the next check makes sure that
            // some message follows it.
            EXPECT_EQ(what.substr(0, std::string(row.error).size()), row.error) << what;
            EXPECT_GT(what.size(), std::string(row.error).size());
        }
        // The form must be closed even when the run ends in an error.
        EXPECT_FALSE(t.form.isShown());
        // Only the line after the refused click types "b", so finding it would mean the script had
        // carried on.
        EXPECT_NE(t.name.text(), u"b");
    }
}

// However often a script repeats a dump, what the run holds stays under the limit.
TEST(ScriptRunner, TheTranscriptsLimitStopsTheScriptAtTheStepBeyondIt) {
    TestForm measured;
    ScriptRun once;
    once(measured.form, "dump\n");
    // One dump is measured first, so the limits below follow from its real size and not from a
    // fixed number.
    const std::size_t oneDump = once.transcript->bytes();
    ASSERT_GT(oneDump, 100u);

    TestForm t;
    ScriptRun run;
    run.maxTranscriptBytes = oneDump * 2;
    run(t.form, "dump\ndump\n");  // exactly at the limit
    EXPECT_EQ(run.transcript->entries().size(), 2u);

    TestForm u;
    ScriptRun beyond;
    beyond.maxTranscriptBytes = oneDump * 2;
    try {
        beyond(u.form, "dump\n# two\ndump\ndump\ndump\n");
        ADD_FAILURE() << "no error";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.message(), "s.txt:4: the transcript is larger than the limit of " +
                                       std::to_string(oneDump * 2) +
                                       " bytes (fewer dumps or shorter texts keep it within)");
    }
    EXPECT_EQ(beyond.transcript->entries().size(), 3u);
    EXPECT_FALSE(u.form.isShown());
}

}  // namespace
}  // namespace kelvarin::cli
