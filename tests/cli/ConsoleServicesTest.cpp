// Console boxes, queued file choices and the transcript they leave.
#include <gtest/gtest.h>

#include <sstream>

#include "automation/Dictionary.h"
#include "frontends/cli/UsageError.h"
#include "frontends/cli/console/ConsoleMessageBoxes.h"
#include "frontends/cli/console/QueuedFileDialog.h"
#include "frontends/cli/console/ReadableOutput.h"
#include "frontends/cli/console/RecordingServices.h"

namespace kelvarin::cli {
namespace {

// Drives the console side of the program without a real terminal: answers to boxes, file choices,
// the record kept of them and their readable form. A box with a choice takes its answer from the
// queue first, then from an interactive terminal, and otherwise gets OK. The recording classes
// wrap such a service or stand alone, and add what was shown to a shared Transcript, which is then
// turned into JSON. String streams take the place of keyboard and screen, so a test can check both
// the answer and whether anything was printed.
const MessageBoxRequest kPrompt{u"Skip?", MsgButtons::OkCancel, MsgIcon::Exclamation,
                                u"PDS parsing error"};
const MessageBoxRequest kNotice{u"Done.", MsgButtons::Ok, MsgIcon::Information, u"Results"};

// Takes the queue by value, so popping uses up this copy only; the loop ends when pop has nothing
// left to give.
std::vector<MsgAnswer> drain(AnswerQueue queue) {
    std::vector<MsgAnswer> out;
    while (auto next = queue.pop())
        out.push_back(*next);
    return out;
}

TEST(Answers, ParsesTheList) {
    using A = MsgAnswer;
    EXPECT_EQ(drain(parseAnswers("ok,cancel, ok ")), (std::vector{A::Ok, A::Cancel, A::Ok}));
    // A blank list means no answers and is accepted, while an empty item beside a comma, as in
    // "ok," below, is an error.
    EXPECT_TRUE(drain(parseAnswers("")).empty());
    EXPECT_TRUE(drain(parseAnswers("  ")).empty());
    // Matching is by exact case, so "OK" is refused although "ok" is accepted.
    const char* bad[] = {"ok,,cancel", "yes", "OK", "ok,"};
    for (const char* list : bad) {
        SCOPED_TRACE(list);
        EXPECT_THROW(parseAnswers(list), UsageError);
    }
    try {
        parseAnswers("ok,maybe");
    } catch (const UsageError& error) {
        // Items are counted from 1 in the message, so the word after the first comma is item 2.
        EXPECT_STREQ(error.what(), "--answers: item 2 is \"maybe\", expected ok or cancel");
    }
}

// Members are initialised in the order they are declared. The streams must therefore come before
// the terminal that uses them, and the queue and terminal before the boxes that receive both.
struct Console {
    std::shared_ptr<AnswerQueue> answers = std::make_shared<AnswerQueue>();
    std::istringstream in;
    std::ostringstream out;
    std::shared_ptr<StreamTerminal> terminal;
    ConsoleMessageBoxes boxes;

    Console(std::string typed, bool interactive)
        : in(std::move(typed)),
          terminal(std::make_shared<StreamTerminal>(in, out, interactive)),
          boxes(answers, terminal) {}
};

TEST(ConsoleMessageBoxes, OkOnlyBoxesTakeNoAnswer) {
    Console console("cancel\n", true);
    // Cancel waits both in the queue and in the typed input, so an OK-only box that consulted
    // either would show it in the answer or in the queue size.
    console.answers->push(MsgAnswer::Cancel);
    EXPECT_EQ(console.boxes.show(kNotice), MsgAnswer::Ok);
    EXPECT_EQ(console.answers->size(), 1u);
    EXPECT_EQ(console.out.str(), "");
}

TEST(ConsoleMessageBoxes, QueuedAnswersComeFirstThenTheTerminal) {
    Console console("c\n", true);
    console.answers->push(MsgAnswer::Ok);
    EXPECT_EQ(console.boxes.show(kPrompt), MsgAnswer::Ok);
    EXPECT_EQ(console.out.str(), "");
    // The queue is empty by now, so this second call prints the prompt and reads "c" from the
    // terminal as Cancel.
    EXPECT_EQ(console.boxes.show(kPrompt), MsgAnswer::Cancel);
    EXPECT_NE(console.out.str().find("PDS parsing error"), std::string::npos);
    EXPECT_NE(console.out.str().find("Skip?"), std::string::npos);
}

TEST(ConsoleMessageBoxes, WithoutATerminalTheAnswerIsOk) {
    // The typed "cancel" must be ignored, because the terminal is marked as not interactive.
    Console console("cancel\n", false);
    EXPECT_EQ(console.boxes.show(kPrompt), MsgAnswer::Ok);
    EXPECT_EQ(console.out.str(), "");
}

TEST(StreamTerminal, ReadsTheAnswer) {
    struct Row {
        const char* typed;
        MsgAnswer answer;
    };
    // An empty line takes the default OK, but input that ends without a valid answer means Cancel.
    // An unknown word followed by a line end leads to another read, so "what" and then "c" gives
    // Cancel.
    const Row rows[] = {
        {"\n", MsgAnswer::Ok},           {"ok\n", MsgAnswer::Ok},          {"O\r\n", MsgAnswer::Ok},
        {"Cancel\n", MsgAnswer::Cancel}, {"what\nc\n", MsgAnswer::Cancel}, {"", MsgAnswer::Cancel},
        {"maybe", MsgAnswer::Cancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        std::istringstream in(row.typed);
        std::ostringstream out;
        StreamTerminal terminal(in, out, true);
        EXPECT_EQ(terminal.ask(kPrompt), row.answer);
    }
}

// A prompt quotes the package: its title and text must not drive or reorder the terminal.
TEST(StreamTerminal, ShowsThePromptsControlsEscaped) {
    std::istringstream in("ok\n");
    std::ostringstream out;
    StreamTerminal terminal(in, out, true);
    terminal.ask({u"Skip 'x\u0085\u2066'?\r\nline 2\u202e", MsgButtons::OkCancel, MsgIcon::None,
                  u"Error \u009b\u202d"});
    EXPECT_EQ(out.str(),
              "== message \"Error \\u009b\\u202d\" (OK, Cancel)\n"
              "   Skip 'x\\u0085\\u2066'?\n"
              "   line 2\\u202e\n"
              "OK or Cancel? [ok] ");
}

TEST(QueuedFileDialog, TakesQueuedChoicesThenCancels) {
    auto choices = std::make_shared<FileQueue>();
    choices->push(u"a.pds");
    // An empty choice is a cancelled dialog in its own right. It uses up one place in the queue,
    // and the call after it gets the same result from the empty queue.
    choices->push(u"");
    QueuedFileDialog dialog(choices);
    EXPECT_EQ(dialog.showOpen({}), u"a.pds");
    EXPECT_EQ(dialog.showOpen({}), u"");
    EXPECT_EQ(dialog.showOpen({}), u"");
}

TEST(RecordingServices, RecordWhatWasShownWithTheSourceLine) {
    auto transcript = std::make_shared<Transcript>();
    auto answers = std::make_shared<AnswerQueue>();
    answers->push(MsgAnswer::Cancel);
    std::istringstream none;
    std::ostringstream out;
    RecordingMessageBoxes boxes(std::make_shared<ConsoleMessageBoxes>(
                                    answers, std::make_shared<StreamTerminal>(none, out, false)),
                                transcript);
    auto choices = std::make_shared<FileQueue>();
    choices->push(u"pkg.pds");
    RecordingFileDialog files(std::make_shared<QueuedFileDialog>(choices), transcript);
    RecordingHelp help(transcript);

    MessageBoxRequest prompt = kPrompt;
    // The line travels in the request and must arrive in the record, where it shows up as "line":
    // 12.
    prompt.sourceLine = 12;
    boxes.show(prompt);
    files.showOpen({u"Select PDS file", u"PDS Files (*.pds)|*.pds|", kOfnHideReadOnly, {}});
    help.showHelp(0, u"/opt/FunctionPluginHelp.chm", 15, -1);

    const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"([
        {"kind": "message", "title": "PDS parsing error", "text": "Skip?", "buttons": "okcancel",
         "icon": "exclamation", "answer": "cancel", "line": 12},
        {"kind": "file-dialog", "title": "Select PDS file", "filter": "PDS Files (*.pds)|*.pds|",
         "result": "pkg.pds"},
        {"kind": "help", "file": "/opt/FunctionPluginHelp.chm", "context": -1}])");
    // The second argument asks for the source lines; without it the "line" member is left out, as
    // the next check shows.
    EXPECT_EQ(transcriptToJson(*transcript, true), expected);
    EXPECT_FALSE(transcriptToJson(*transcript).at(0).contains("line"));
    // The member order is part of the contract.
    EXPECT_EQ(
        transcriptToJson(*transcript).at(0).dump(),
        R"({"kind":"message","title":"PDS parsing error","text":"Skip?","buttons":"okcancel","icon":"exclamation","answer":"cancel"})");
}

TEST(ReadableOutput, OneLineShowsLineBreaksAsSlashes) {
    EXPECT_EQ(oneLine(u"a\r\nb\rc\nd"), "a / b / c / d");
    // Two line breaks in a row give two slashes with nothing between them, hence the double space.
    EXPECT_EQ(oneLine(u"reason\r\n\r\nClick OK"), "reason /  / Click OK");
    EXPECT_EQ(oneLine(u"plain"), "plain");
}

TEST(ReadableOutput, DictionaryLinesShowKeyTypeAndValue) {
    Dictionary dictionary;
    dictionary.add(Variant(u"FuncName"), Variant(u"Sum"));
    dictionary.add(Variant(u"ParamCount"), Variant(int16_t{2}));
    // A value of type empty prints as a bare null, whereas text is quoted and has its line breaks
    // escaped.
    dictionary.add(Variant(u"Nothing"), Variant());
    dictionary.add(Variant(u"FuncDesc"), Variant(u"two\r\nlines"));
    std::ostringstream out;
    printDictionary(out, dictionary);
    EXPECT_EQ(out.str(),
              "dictionary (4 items):\n"
              "  FuncName (bstr) = \"Sum\"\n"
              "  ParamCount (i2) = 2\n"
              "  Nothing (empty) = null\n"
              "  FuncDesc (bstr) = \"two\\r\\nlines\"\n");
}

}  // namespace
}  // namespace kelvarin::cli
