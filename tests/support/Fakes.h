// In-memory and scripted stand-ins for every platform service, recording into one Transcript.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "automation/AutomationError.h"
#include "automation/ThreadContext.h"
#include "platform/Services.h"
#include "tests/support/Transcript.h"

namespace kelvarin::test {

// OK-only boxes are answered OK without a script entry (the transcript still shows them).
// OK + Cancel boxes take the next queued answer; one with no queued answer fails the test with
// its text and is answered Cancel, so no test hangs or passes by accident.
class ScriptedMessageBoxes final : public MessageBoxService {
  public:
    explicit ScriptedMessageBoxes(std::shared_ptr<Transcript> transcript);
    void answer(MsgAnswer next) { m_answers.push_back(next); }
    std::size_t pendingAnswers() const { return m_answers.size(); }
    MsgAnswer show(const MessageBoxRequest& request) override;

  private:
    std::shared_ptr<Transcript> m_transcript;
    std::deque<MsgAnswer> m_answers;
};

// Each dialog takes the next queued result (a path, empty text for Cancel, or an error to
// raise). A dialog with nothing queued fails the test and is cancelled.
class ScriptedFileDialog final : public FileDialogService {
  public:
    explicit ScriptedFileDialog(std::shared_ptr<Transcript> transcript);
    void choose(Text path) { m_results.emplace_back(std::move(path)); }
    void cancel() { m_results.emplace_back(Text{}); }
    void fail(AutomationError error) { m_results.emplace_back(std::move(error)); }
    std::size_t pendingResults() const { return m_results.size(); }
    Text showOpen(const FileOpenRequest& request) override;

  private:
    std::shared_ptr<Transcript> m_transcript;
    std::deque<std::variant<Text, AutomationError>> m_results;
};

// Records every help call; raises the configured error when one is set.
class RecordingHelp final : public HelpService {
  public:
    explicit RecordingHelp(std::shared_ptr<Transcript> transcript);
    void failWith(std::optional<AutomationError> error) { m_failure = std::move(error); }
    uintptr_t showHelp(uintptr_t owner, const Text& path, uint32_t command,
                       int32_t context) override;

  private:
    std::shared_ptr<Transcript> m_transcript;
    std::optional<AutomationError> m_failure;
};

class InMemoryFileSystem final : public FileSystem {
  public:
    void addFile(Text path) { m_files.insert(std::move(path)); }
    void addFolder(Text path) { m_folders.insert(std::move(path)); }
    // Every query raises this error while it is set.
    void failWith(std::optional<AutomationError> error) { m_failure = std::move(error); }
    bool fileExists(const Text& path) override;
    bool folderExists(const Text& path) override;

  private:
    std::set<Text> m_files;
    std::set<Text> m_folders;
    std::optional<AutomationError> m_failure;
};

// Keys and values by exact path; statuses can be forced per call kind. Tracks open handles so a
// test can assert that every opened key was closed.
class InMemoryRegistry final : public Registry {
  public:
    void setValue(const std::string& keyPath, const std::string& valueName, uint32_t type,
                  std::string bytes);
    // A REG_SZ value stored with its terminating NUL, as the registry stores strings.
    void setString(const std::string& keyPath, const std::string& valueName, const std::string& s,
                   uint32_t type = kRegSz);
    void addKey(const std::string& keyPath) { m_keys[keyPath]; }
    void forceOpenStatus(RegStatus s) { m_openStatus = s; }
    void forceQueryStatus(RegStatus s) { m_queryStatus = s; }
    void forceCloseStatus(RegStatus s) { m_closeStatus = s; }
    int openHandles() const { return static_cast<int>(m_open.size()); }
    // The buffer size the last query was given.
    uint32_t lastQueryBufferSize() const { return m_lastBufferSize; }

    RegStatus openKey(RegKey root, const std::string& subKey, uint32_t samDesired,
                      RegKey& result) override;
    RegStatus queryValue(RegKey key, const std::string& valueName, uint32_t& type,
                         std::span<uint8_t> buffer, uint32_t& byteCount) override;
    RegStatus closeKey(RegKey key) override;

  private:
    struct Value {
        uint32_t type;
        std::string bytes;
    };
    std::map<std::string, std::map<std::string, Value>> m_keys;  // "HKLM\\path" -> values
    std::map<RegKey, std::string> m_open;
    RegKey m_nextHandle = 0x1000;
    std::optional<RegStatus> m_openStatus, m_queryStatus, m_closeStatus;
    uint32_t m_lastBufferSize = 0;
};

// A context of its own for the test (the thread's previous one comes back when it goes out of
// scope), with every fake installed and the locale pinned to en-US unless told otherwise.
class FakeServices {
  public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    void pinLocale(LocaleInfo locale);

    std::shared_ptr<Transcript> transcript = std::make_shared<Transcript>();
    std::shared_ptr<ScriptedMessageBoxes> boxes;
    std::shared_ptr<ScriptedFileDialog> files;
    std::shared_ptr<RecordingHelp> help;
    std::shared_ptr<InMemoryFileSystem> fs;
    std::shared_ptr<InMemoryRegistry> reg;

  private:
    ThreadContext m_context;
};

}  // namespace kelvarin::test
