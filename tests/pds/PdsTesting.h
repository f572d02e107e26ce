// Shared set-up of the package reader's tests: fakes with the platform's real XML DOM, a fresh
// initialised state, a recording host dictionary in goSD, and a folder for generated packages.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pds/clsPDS.h"
#include "platform/XmlDom.h"
#include "tests/component/RecordingDictionary.h"
#include "tests/support/Fakes.h"

namespace kelvarin::test {

inline constexpr char16_t kSentence[] =
    u"Click OK to skip this function and continue parsing, or Cancel to terminate parsing.";

inline MessageShown okBox(Text title, Text text) {
    return {std::move(title), std::move(text), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok};
}

// The platform's XML DOM (one file per platform).
std::shared_ptr<XmlDomFactory> platformXmlDom();

// The skip-or-stop prompt with a reason (the bare sentence for an empty reason).
MessageShown prompt(const Text& reason, MsgAnswer answer = MsgAnswer::Ok);
// The results summary.
MessageShown summary(int loaded, int skipped);
// An error-report box.
MessageShown errorBox(const Text& routine, const Text& text);
// A document-level rejection ("XML parse error: ...", "The selected file is not ...").
MessageShown documentError(const Text& text);

// <QORPACKAGE> around the objects.
std::string package(std::string_view objects);
// A function object named name whose content is body (attributes go after NAME).
std::string function(std::string_view name, std::string_view body, std::string_view attrs = {});
// The body of a valid simple function with one scalar input x and one scalar output y;
// extra goes after its parameters.
std::string simpleBody(std::string_view extra = {});
// A package with one function F of simpleBody(extra).
std::string simplePackage(std::string_view extra = {});

// Records the source line each box carries.
class LineRecordingBoxes final : public MessageBoxService {
  public:
    explicit LineRecordingBoxes(std::shared_ptr<MessageBoxService> inner)
        : m_inner(std::move(inner)) {}
    MsgAnswer show(const MessageBoxRequest& request) override;
    std::vector<int32_t> lines;

  private:
    std::shared_ptr<MessageBoxService> m_inner;
};

class PdsTest : public ::testing::Test {
  protected:
    PdsTest();
    ~PdsTest() override;

    // Writes bytes to a file of that name in the test's folder; returns its path.
    Text write(const std::string& name, std::string_view bytes) const;
    // Reads xml with a new reader and returns it; prompts take the queued answers.
    std::unique_ptr<clsPDS> parse(std::string_view xml, std::vector<MsgAnswer> answers = {});
    // The functions a reader loaded.
    static std::vector<std::shared_ptr<clsFunction>> loaded(const clsPDS& oPDS);

    std::vector<MessageShown> shown() const { return fakes.transcript->messages(); }

    FakeServices fakes;
    std::shared_ptr<RecordingDictionary> dict = std::make_shared<RecordingDictionary>();
    std::filesystem::path root;
};

}  // namespace kelvarin::test
