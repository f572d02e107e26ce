// Fixture plumbing: one temporary folder per test, removed afterwards.
#include "tests/pds/PdsTesting.h"

#include <unistd.h>

#include <fstream>

#include "component/ComponentState.h"
#include "model/InitGlobals.h"
#include "model/ModelState.h"

namespace kelvarin::test {

namespace fs = std::filesystem;

// Builds the message boxes and package XML that the reader's tests compare against or feed in, and
// runs the reader on files in a folder private to the test. The box builders give whole
// MessageShown values, so a test can check title, text, buttons, icon and answer in one
// comparison. The fixture's constructor sets up state, services and dictionary before parse writes
// the XML to a file and hands its path to a new clsPDS.
MessageShown prompt(const Text& reason, MsgAnswer answer) {
    return {u"PDS parsing error",
            reason.empty() ? Text(kSentence) : reason + u"\r\n\r\n" + kSentence,
            MsgButtons::OkCancel, MsgIcon::Exclamation, answer};
}

MessageShown summary(int loaded, int skipped) {
    return {u"Load PDS results",
            u"Number of functions loaded: " + decimalText(loaded) +
                u"\r\nNumber of functions skipped: " + decimalText(skipped),
            MsgButtons::Ok, MsgIcon::Information, MsgAnswer::Ok};
}

MessageShown errorBox(const Text& routine, const Text& text) {
    return {u"Error in " + routine, text, MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok};
}

MessageShown documentError(const Text& text) {
    return {u"PDS parsing error", text, MsgButtons::Ok, MsgIcon::Exclamation, MsgAnswer::Ok};
}

std::string package(std::string_view objects) {
    return "<QORPACKAGE>\n" + std::string(objects) + "</QORPACKAGE>\n";
}

std::string function(std::string_view name, std::string_view body, std::string_view attrs) {
    std::string xml = "<QOROBJECT TYPE=\"Function\" NAME=\"" + std::string(name) + "\"";
    if (!attrs.empty())
        xml += " " + std::string(attrs);
    return xml + ">\n" + std::string(body) + "</QOROBJECT>\n";
}

// The definition announces one input and one output, and the two PARAMETERTYPE lines supply
// exactly these. An extra that brings another parameter therefore makes the actual counts differ
// from the announced ones.
std::string simpleBody(std::string_view extra) {
    return "<FUNCTIONDEF A_TYPE=\"2\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/>\n"
           "<PARAMETERTYPE INDEX=\"1\" NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/>\n"
           "<PARAMETERTYPE INDEX=\"1\" NAME=\"y\" TYPE=\"1\" INPARAMETER=\"false\"/>\n" +
           std::string(extra);
}

std::string simplePackage(std::string_view extra) {
    return package(function("F", simpleBody(extra)));
}

MsgAnswer LineRecordingBoxes::show(const MessageBoxRequest& request) {
    // Recorded before the call is passed on, so the line is kept even if the inner service throws.
    lines.push_back(request.sourceLine);
    return m_inner->show(request);
}

PdsTest::PdsTest() {
    InitGlobals();
    services().xml = platformXmlDom();
    goSD(dict);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id together with suite and test name keeps test processes that run at the same
    // time out of each other's folders.
    root = fs::temp_directory_path() / ("kelvarin-pds-" + std::to_string(::getpid()) + "-" +
                                        test->test_suite_name() + "-" + test->name());
    // Clears what an earlier process with the same id may have left; a folder that does not exist
    // is no error here.
    fs::remove_all(root);
    fs::create_directories(root);
}

PdsTest::~PdsTest() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(root, ec);
}

Text PdsTest::write(const std::string& name, std::string_view bytes) const {
    const fs::path path = root / name;
    // Binary mode keeps line feeds, NULs and UTF-16 bytes as given on every platform.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
    return fromUtf8(path.string());
}

std::unique_ptr<clsPDS> PdsTest::parse(std::string_view xml, std::vector<MsgAnswer> answers) {
    // Queued first, because the prompts take their answers while ParsePDS runs.
    for (const MsgAnswer answer : answers)
        fakes.boxes->answer(answer);
    auto oPDS = std::make_unique<clsPDS>();
    oPDS->ParsePDS(write("package.pds", xml));
    EXPECT_EQ(fakes.boxes->pendingAnswers(), 0U) << "answers left unused";
    return oPDS;
}

std::vector<std::shared_ptr<clsFunction>> PdsTest::loaded(const clsPDS& oPDS) {
    std::vector<std::shared_ptr<clsFunction>> functions;
    for (int16_t i = 1; i <= oPDS.funcCnt(); ++i)
        functions.push_back(oPDS.GetFunc(i));
    return functions;
}

}  // namespace kelvarin::test
