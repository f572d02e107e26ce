// Each script action carried out.
#include "frontends/cli/script/ScriptRunner.h"

#include "frontends/cli/Overloaded.h"
#include "frontends/cli/UsageError.h"
#include "frontends/cli/json/StateJson.h"
#include "ui/ActionError.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::cli {

// Carries out a script against the editor through a UserActionDriver. Calling the object parses
// the script and runs each step as soon as its line is read; run passes it to the driver, the
// answer or file queue, or the transcript. The queues and the transcript are held by shared
// pointers, so copies of the runner feed the same ones. An answer or file step has to come before
// the action whose box or dialog is to use it.
ScriptRunner::ScriptRunner(std::string script, std::string source,
                           std::shared_ptr<AnswerQueue> answers, std::shared_ptr<FileQueue> files,
                           std::shared_ptr<Transcript> transcript, std::size_t maxTranscriptBytes)
    : m_script(std::make_shared<const std::string>(std::move(script))),
      m_source(std::move(source)),
      m_answers(std::move(answers)),
      m_files(std::move(files)),
      m_transcript(std::move(transcript)),
      m_maxTranscriptBytes(maxTranscriptBytes) {}

void ScriptRunner::operator()(ui::UserActionDriver& driver) const {
    forEachScriptStep(*m_script, m_source, [&](const ScriptStep& step) {
        try {
            run(step.action, driver);
        } catch (const ui::ActionError& error) {
            // Only the driver's refusals are given the script line here. A UsageError from the
            // parser already names its line, and other exceptions pass unchanged.
            throw usageErrorAt(m_source, step.line, toUtf8(error.message()));
        }
        // Checked after the step, since the boxes it brings up are recorded by the editor's own
        // handlers, which would take an error raised there as theirs.
        if (m_transcript->bytes() > m_maxTranscriptBytes) {
            // A transcript of exactly the limit passes. The step that crosses it has already taken
            // effect, and its records stay in the transcript.
            throw TranscriptLimitError(m_source + ":" + std::to_string(step.line) +
                                       ": the transcript is larger than the limit of " +
                                       std::to_string(m_maxTranscriptBytes) +
                                       " bytes (fewer dumps or shorter texts keep it within)");
        }
    });
}

// std::visit needs a handler for every alternative, so an action type added to ScriptAction does
// not compile until it is handled here.
void ScriptRunner::run(const ScriptAction& action, ui::UserActionDriver& driver) const {
    std::visit(Overloaded{
                   [&](const action::Click& a) { driver.click(a.name); },
                   [&](const action::ClickCell& a) { driver.clickCell(a.name, a.row, a.col); },
                   [&](const action::Type& a) { driver.type(a.name, a.text); },
                   [&](const action::Pick& a) { driver.pick(a.name, a.index); },
                   [&](const action::Spin& a) {
                       driver.spin(a.name, a.up ? ui::SpinDirection::Up : ui::SpinDirection::Down);
                   },
                   [&](const action::Key& a) { driver.key(a.code); },
                   [&](const action::KeyOn& a) {
                       // driver.key takes no control name, so the focus has to be set first; if
                       // that throws, no key is sent.
                       driver.focus(a.name);
                       driver.key(a.code, a.shift, a.typed);
                   },
                   [&](const action::Scroll& a) {
                       if (a.vertical) {
                           driver.scrollVertically(a.name, a.position);
                       } else {
                           driver.scrollHorizontally(a.name, a.position);
                       }
                   },
                   [&](const action::Close&) { driver.close(); },
                   [&](const action::Answer& a) { m_answers->push(a.answer); },
                   [&](const action::File& a) { m_files->push(a.path); },
                   [&](const action::Dump&) {
                       // Comes before the snapshot, so that a dump refused here records nothing.
                       driver.requireShown();
                       // The state becomes JSON at once, so later steps do not change what was
                       // recorded.
                       m_transcript->record(StateRecord{stateToJson(ui::snapshot(driver.form()))});
                   },
               },
               action);
}

}  // namespace kelvarin::cli
