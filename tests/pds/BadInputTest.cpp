// Malformed and hostile package files through LoadPDS on the real file system: each ends with
// its documented message and nothing imported, never a crash, a hang or a read outside the file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "adapters/posix/PosixFileSystem.h"
#include "entry/clsWizDlgs.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

namespace fs = std::filesystem;

// Writes a damaged or oversized package into the test folder, hands its path to LoadPDS through
// the fake file chooser, then inspects what was shown and imported. The fixture first puts the
// POSIX file system in place, so sizes, folders and permissions come from the operating system.
// Small builders generate the inputs that are too repetitive to spell out, and a table pairs each
// input with the start and a part of its message. The file without read permission has a test of
// its own, because the result depends on the user running it.
constexpr char kSecret[] = "SECRET-CONTENT-7f3a";

// The root is level one, so nested(300) puts 299 elements inside it, 44 levels past the limit of
// 256. A depth of 1 or less gives just the empty root.
std::string nested(int depth) {
    std::string xml = "<QORPACKAGE>";
    for (int i = 1; i < depth; ++i)
        xml += "<a>";
    for (int i = 1; i < depth; ++i)
        xml += "</a>";
    return xml + "</QORPACKAGE>";
}

// Each entity refers ten times to the one before, so l9 would expand to 10^9 copies of "lol",
// 3,000,000,000 characters from less than 1 KB of XML.
std::string billionLaughs() {
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE QORPACKAGE [\n <!ENTITY l0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        xml += " <!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            xml += "&l" + std::to_string(i - 1) + ";";
        xml += "\">\n";
    }
    return xml + "]>\n<QORPACKAGE>&l9;</QORPACKAGE>\n";
}

// A single flat entity: 2,000 references to 50,000 characters would make a NAME of 100,000,000
// characters from about 56 KB, so a limit on entity nesting alone would not stop it.
std::string quadraticBlowUp() {
    std::string xml = "<!DOCTYPE QORPACKAGE [<!ENTITY a \"" + std::string(50'000, 'a') +
                      "\">]>\n<QORPACKAGE><QOROBJECT TYPE=\"Function\" NAME=\"";
    for (int i = 0; i < 2'000; ++i)
        xml += "&a;";
    return xml + "\"/></QORPACKAGE>";
}

class BadInput : public PdsTest {
  protected:
    BadInput() { services().fileSystem = std::make_shared<posix::PosixFileSystem>(); }
};

TEST_F(BadInput, EachBadFileEndsWithItsMessageAndNothingImported) {
    const std::string secret = (root / "secret.txt").string();
    write("secret.txt", kSecret);
    const struct {
        const char* name;
        // Called inside the loop, so a row's file is written only when its turn comes.
        std::function<Text()> make;
        std::u16string_view start;  // of the one message shown
        std::u16string_view part;   // somewhere in it
    } rows[] = {
        {"empty file", [&] { return write("e.pds", ""); }, u"XML parse error: Error #: 4: ",
         u"Document is empty"},
        {"text file", [&] { return write("t.pds", "Dear user,\nthis is text.\n"); },
         u"XML parse error: Error #: 4: ", u"Start tag expected"},
        {"binary garbage",
         [&] {
             // The explicit length keeps the bytes after the first NUL; 13 counts the 12 written
             // ones and the literal's own terminator. "\x7f" stands alone because a hex escape
             // would swallow the E that follows.
             return write("g.pds", std::string("\x7f"
                                               "ELF\x02\x01\x01\0\0\xff\xfe\x80",
                                               13));
         },
         u"XML parse error: ", u"\rLine #: "},
        {"a folder",
         [&] {
             fs::create_directory(root / "folder.pds");
             return fromUtf8((root / "folder.pds").string());
         },
         u"File '", u"folder.pds' not found."},
        {"billion laughs", [&] { return write("b.pds", billionLaughs()); },
         u"XML parse error: Error #: 111: ", u"DTD is prohibited"},
        {"quadratic entity blow-up", [&] { return write("q.pds", quadraticBlowUp()); },
         u"XML parse error: Error #: 111: ", u"DTD is prohibited"},
        {"external entity naming a local file",
         [&] {
             return write("x.pds", "<!DOCTYPE QORPACKAGE [<!ENTITY x SYSTEM \"file://" + secret +
                                       "\">]>\n<QORPACKAGE><QOROBJECT TYPE=\"Function\" "
                                       "NAME=\"&x;\"/></QORPACKAGE>");
         },
         u"XML parse error: Error #: 111: ", u"DTD is prohibited"},
        {"nesting deeper than 256", [&] { return write("n.pds", nested(300)); },
         u"XML parse error: Error #: 1: ", u"Excessive depth in document"},
        {"a 20 MB attribute",
         [&] {
             return write("a.pds", "<QORPACKAGE><QOROBJECT TYPE=\"Function\" NAME=\"" +
                                       std::string(20'000'000, 'n') + "\"/></QORPACKAGE>");
         },
         u"XML parse error: Error #: 1: ",
         u"Excessive length in document: an attribute value of more than 10,000,000 bytes"},
        {"a NUL after a whole package",
         [&] {
             // The package is 12 + 37 + 13 = 62 bytes, so the NUL sits at offset 62 and line
             // position 63, as the message says. With the 7 bytes after it the length is 70.
             return write("nul.pds",
                          std::string("<QORPACKAGE><QOROBJECT TYPE=\"Function\" NAME=\"F\"/>"
                                      "</QORPACKAGE>\0<<< &&&",
                                      70));
         },
         u"XML parse error: Error #: 9: Char 0x0 is not allowed anywhere in a document\rLine #: "
         u"1\rLine Position: 63\rPosition In File: 62\r",
         u"</QORPACKAGE>\rDocument URL: file://"},
        {"a 2 GB sparse file",
         [&] {
             const Text path = write("huge.pds", "<QORPACKAGE>");
             // Growing the file leaves a hole, so 2^31 = 2147483648 bytes take up next to no disk
             // space.
             fs::resize_file(root / "huge.pds", std::uintmax_t{2} << 30);
             return path;
         },
         u"XML parse error: ", u"The file is too large: 2147483648 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        dict->preset(u"FuncName", Text(u"kept"));
        // Cleared after the preset, so that whatever the log holds later comes from LoadPDS.
        dict->log.clear();
        fakes.files->choose(row.make());
        clsWizDlgs wiz;
        EXPECT_TRUE(wiz.LoadPDS(dict).isEmpty());
        const auto messages = shown();
        // Has to stop the test here, since the next line indexes the first message.
        ASSERT_EQ(messages.size(), 1U);
        const Text& text = messages[0].text;
        EXPECT_EQ(text.substr(0, row.start.size()), row.start) << toUtf8(text);
        EXPECT_NE(text.find(row.part), Text::npos) << toUtf8(text);
        EXPECT_EQ(toUtf8(text).find(kSecret), std::string::npos);
        EXPECT_EQ(dict->log, std::vector<std::string>{}) << "the dictionary is not touched";
        // The preset key must survive alone: a failed load neither adds names nor empties the
        // dictionary.
        EXPECT_EQ(dict->keyNames(), std::vector<std::string>{"FuncName"});
    }
}

TEST_F(BadInput, AnUnreadableFileIsAParseError) {
    const Text path = write("locked.pds", "<QORPACKAGE/>");
    fs::permissions(toUtf8(path), fs::perms::none);
    // Root can read a file whatever its mode, so the error could not be provoked.
    if (::access(toUtf8(path).c_str(), R_OK) == 0)
        GTEST_SKIP() << "permissions are not enforced for this user (root)";
    fakes.files->choose(path);
    clsWizDlgs().LoadPDS(dict);
    const auto messages = shown();
    ASSERT_EQ(messages.size(), 1U);
    // The 25 characters end just before the error number, which is left open.
    EXPECT_EQ(messages[0].text.substr(0, 25), u"XML parse error: Error #:");
    EXPECT_NE(messages[0].text.find(u"Permission denied"), Text::npos);
}

}  // namespace
}  // namespace kelvarin::test
