// Fakes that answer from a script and write what happened into the transcript.
#include "tests/support/Fakes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kelvarin::test {

// Answers the platform service calls from queues, sets and maps that a test fills beforehand.
// FakeServices builds the fakes and installs them as one bundle; message boxes, file dialogs and
// help share its transcript, so their entries keep the order of the calls. The scripted fakes use
// up one queued result per call, while a forced failure or status stays in force until it is
// changed. The registry hands out handles in openKey, looks them up in queryValue and drops them
// in closeKey, and the destructor of FakeServices checks that none is left.
ScriptedMessageBoxes::ScriptedMessageBoxes(std::shared_ptr<Transcript> transcript)
    : m_transcript(std::move(transcript)) {}

MsgAnswer ScriptedMessageBoxes::show(const MessageBoxRequest& request) {
    MsgAnswer answer = MsgAnswer::Ok;
    // An OK-only box leaves the queue alone, so a test queues answers just for its OK/Cancel
    // boxes.
    if (request.buttons == MsgButtons::OkCancel) {
        if (m_answers.empty()) {
            // ADD_FAILURE marks the test as failed but doesn't stop it, so an answer is still
            // needed.
            ADD_FAILURE() << "unexpected OK/Cancel box \"" << toUtf8(request.title)
                          << "\": " << toUtf8(request.text);
            answer = MsgAnswer::Cancel;
        } else {
            answer = m_answers.front();
            m_answers.pop_front();
        }
    }
    // Recorded last, since the entry holds the answer that was given.
    m_transcript->record(
        MessageShown{request.title, request.text, request.buttons, request.icon, answer});
    return answer;
}

ScriptedFileDialog::ScriptedFileDialog(std::shared_ptr<Transcript> transcript)
    : m_transcript(std::move(transcript)) {}

Text ScriptedFileDialog::showOpen(const FileOpenRequest& request) {
    // The result starts empty and stays so for a dialog with nothing queued or with a queued
    // error.
    FileDialogShown shown{
        request.title, request.filter, request.flags, request.initialFileName, {}};
    if (m_results.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << toUtf8(request.title) << "\"";
        m_transcript->record(shown);
        return {};
    }
    // The entry leaves the queue before an error is thrown, so the next dialog gets the next
    // result and not the same error again.
    auto next = std::move(m_results.front());
    m_results.pop_front();
    if (auto* error = std::get_if<AutomationError>(&next)) {
        m_transcript->record(shown);
        throw *error;
    }
    shown.result = std::get<Text>(next);
    m_transcript->record(shown);
    return shown.result;
}

RecordingHelp::RecordingHelp(std::shared_ptr<Transcript> transcript)
    : m_transcript(std::move(transcript)) {}

uintptr_t RecordingHelp::showHelp(uintptr_t owner, const Text& path, uint32_t command,
                                  int32_t context) {
    // Recorded before the failure is raised, so the transcript also shows the calls that failed.
    m_transcript->record(HelpShown{owner, path, command, context});
    if (m_failure)
        throw *m_failure;
    return 0;
}

bool InMemoryFileSystem::fileExists(const Text& path) {
    if (m_failure)
        throw *m_failure;
    // Paths must match exactly, including case and separators. Files and folders are separate
    // sets, so a path added as a folder is not found here.
    return m_files.contains(path);
}

bool InMemoryFileSystem::folderExists(const Text& path) {
    if (m_failure)
        throw *m_failure;
    return m_folders.contains(path);
}

void InMemoryRegistry::setValue(const std::string& keyPath, const std::string& valueName,
                                uint32_t type, std::string bytes) {
    // Creates the key if it is new and replaces a value of the same name.
    m_keys[keyPath][valueName] = Value{type, std::move(bytes)};
}

void InMemoryRegistry::setString(const std::string& keyPath, const std::string& valueName,
                                 const std::string& s, uint32_t type) {
    // The NUL counts towards the size: "abc" is stored as four bytes.
    setValue(keyPath, valueName, type, s + '\0');
}

RegStatus InMemoryRegistry::openKey(RegKey root, const std::string& subKey, uint32_t,
                                    RegKey& result) {
    // A forced status returns before a handle is given out, so result is left as it was and there
    // is nothing to close.
    if (m_openStatus)
        return *m_openStatus;
    if (root != kHkeyLocalMachine)
        return kErrorFileNotFound;
    const std::string path = "HKLM\\" + subKey;
    if (!m_keys.contains(path))
        return kErrorFileNotFound;
    // Handles count upwards and are not reused, so a closed handle stays invalid.
    result = m_nextHandle++;
    m_open[result] = path;
    return kErrorSuccess;
}

RegStatus InMemoryRegistry::queryValue(RegKey key, const std::string& valueName, uint32_t& type,
                                       std::span<uint8_t> buffer, uint32_t& byteCount) {
    // Kept before byteCount is overwritten, and also when a forced status ends the call.
    m_lastBufferSize = byteCount;
    if (m_queryStatus)
        return *m_queryStatus;
    auto open = m_open.find(key);
    if (open == m_open.end())
        return kErrorInvalidHandle;
    const auto& values = m_keys[open->second];
    auto value = values.find(valueName);
    if (value == values.end())
        return kErrorFileNotFound;
    type = value->second.type;
    const auto size = static_cast<uint32_t>(value->second.bytes.size());
    // The copy must fit both the stated count and the real buffer. With four bytes stored and a
    // byteCount of 3, nothing is copied, byteCount becomes 4 and the caller can retry with a
    // larger buffer.
    if (size > byteCount || size > buffer.size()) {
        byteCount = size;
        return kErrorMoreData;
    }
    std::memcpy(buffer.data(), value->second.bytes.data(), size);
    byteCount = size;
    return kErrorSuccess;
}

RegStatus InMemoryRegistry::closeKey(RegKey key) {
    // The handle is dropped before a forced status is returned, so a close made to fail doesn't
    // count as a key left open.
    if (m_open.erase(key) == 0)
        return kErrorInvalidHandle;
    if (m_closeStatus)
        return *m_closeStatus;
    return kErrorSuccess;
}

// The transcript is declared ahead of the fakes, so it already exists when these initialisers hand
// it to them.
FakeServices::FakeServices()
    : boxes(std::make_shared<ScriptedMessageBoxes>(transcript)),
      files(std::make_shared<ScriptedFileDialog>(transcript)),
      help(std::make_shared<RecordingHelp>(transcript)),
      fs(std::make_shared<InMemoryFileSystem>()),
      reg(std::make_shared<InMemoryRegistry>()) {
    Services bundle;
    bundle.messageBox = boxes;
    bundle.fileDialog = files;
    bundle.help = help;
    bundle.fileSystem = fs;
    bundle.registry = reg;
    bundle.locale = std::make_shared<FixedLocale>(LocaleInfo::enUS());
    installServices(std::move(bundle));
}

FakeServices::~FakeServices() {
    EXPECT_EQ(reg->openHandles(), 0) << "a registry key was left open";
}

void FakeServices::pinLocale(LocaleInfo locale) {
    // Replaces the locale alone; the fakes installed by the constructor stay in place.
    services().locale = std::make_shared<FixedLocale>(std::move(locale));
}

}  // namespace kelvarin::test
