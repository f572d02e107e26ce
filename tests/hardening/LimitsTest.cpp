// The resource limits of an import, end to end through LoadPDS: each ends with the XML parse
// error message (or the error report of the count that overflowed) and nothing loaded, never by
// running out of memory or time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "adapters/libxml2/DocumentFile.h"
#include "adapters/libxml2/Libxml2DomFactory.h"
#include "automation/Dictionary.h"
#include "component/ComponentState.h"
#include "entry/clsWizDlgs.h"
#include "model/ModelState.h"
#include "tests/support/Fakes.h"

namespace kelvarin::test {
namespace {

namespace fs = std::filesystem;

// Imports generated package files through LoadPDS with the real libxml2 parser and fakes for the
// other services, then judges the result by the boxes shown and the keys left in the host's
// dictionary. The builders make XML that sits just at or just beyond a limit; the import helpers
// write it to a temporary file, queue that file as the dialog's choice and run the import. A new
// dictionary starts with one marker entry, so a refused import can be told from one that emptied
// or filled it. Where a limit has a largest accepted size that is cheap to build, the test loads
// that too.
constexpr char kFunction[] =
    "<QOROBJECT TYPE=\"Function\" NAME=\"F\">"
    "<FUNCTIONDEF A_TYPE=\"2\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/>"
    "<PARAMETERTYPE INDEX=\"1\" NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/>"
    "<PARAMETERTYPE INDEX=\"1\" NAME=\"y\" TYPE=\"1\" INPARAMETER=\"false\"/></QOROBJECT>";

// A function followed by an ignored object whose content nests to depth levels in all.
std::string nestedTo(int depth) {
    // The package is level 1 and the Note object level 2, so the filler elements start at 3. A
    // depth of 257 gives 255 of them, 2 + 255 = 257 levels; the function beside them reaches only
    // level 3.
    std::string xml = "<QORPACKAGE>" + std::string(kFunction) + "<QOROBJECT TYPE=\"Note\">";
    for (int level = 3; level <= depth; ++level)
        xml += "<e>";
    for (int level = 3; level <= depth; ++level)
        xml += "</e>";
    return xml + "</QOROBJECT></QORPACKAGE>";
}

std::string withDescription(std::size_t length) {
    std::string function = kFunction;
    // The first " NAME=" in kFunction belongs to the QOROBJECT tag, so the description lands on
    // the function and not on a parameter. The filler needs no escaping, so length is also the
    // byte count of the value.
    function.insert(function.find(" NAME="), " DESCRIPTION=\"" + std::string(length, 'd') + "\"");
    return "<QORPACKAGE>" + function + "</QORPACKAGE>";
}

class Limits : public ::testing::Test {
  protected:
    Limits() {
        // Set in the body, after the fakes member has been constructed, so the import parses with
        // the real library and meets its limits.
        services().xml = std::make_shared<libxml2::Libxml2DomFactory>();
        fs::create_directories(m_folder);
    }
    ~Limits() override {
        std::error_code ec;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the whole test program.
        fs::remove_all(m_folder, ec);
    }

    // Imports the file that make writes at the path given into sd (a new one when null, holding
    // a marker); returns the dictionary.
    std::shared_ptr<Dictionary> import(const std::function<void(const fs::path&)>& make,
                                       std::shared_ptr<Dictionary> sd = nullptr) {
        // Every import of a test uses this one path, so a second import replaces the file of the
        // first.
        const fs::path path = m_folder / "package.pds";
        make(path);
        // The file exists on disk for the parser; the fake file system and the fake file dialog
        // have to be told of it separately.
        fakes.fs->addFile(fromUtf8(path.string()));
        fakes.files->choose(fromUtf8(path.string()));
        // Leaves only the boxes of this import in the transcript, which parseErrorText counts.
        fakes.transcript->clear();
        if (!sd) {
            sd = std::make_shared<Dictionary>();
            sd->setItem(Text(u"Marker"), Text(u"kept"));
        }
        clsWizDlgs().LoadPDS(sd);
        return sd;
    }
    std::shared_ptr<Dictionary> import(const std::string& xml,
                                       std::shared_ptr<Dictionary> sd = nullptr) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadPDS opens the file.
        return import([&](const fs::path& path) { std::ofstream(path, std::ios::binary) << xml; },
                      std::move(sd));
    }

    // The one box shown, which must be the XML parse error; gives its text.
    Text parseErrorText() const {
        const auto boxes = fakes.transcript->messages();
        // A fatal assertion cannot be used in a function that returns a value, so the empty case
        // returns early below instead of indexing an empty list.
        EXPECT_EQ(boxes.size(), 1U);
        if (boxes.empty())
            return {};
        EXPECT_EQ(boxes[0].title, u"PDS parsing error");
        EXPECT_TRUE(boxes[0].text.starts_with(u"XML parse error: Error #: "))
            << toUtf8(boxes[0].text);
        return boxes[0].text;
    }

    static void expectNothingLoaded(const Dictionary& sd) {
        // Comparing the whole key list catches both an added key, such as FuncCount or OK, and a
        // dictionary that was cleared, which would lose the marker.
        EXPECT_EQ(sd.keys(), (std::vector<Variant>{Text(u"Marker")}));
    }

    FakeServices fakes;

  private:
    fs::path m_folder =
        fs::temp_directory_path() / ("kelvarin-limits-" + std::to_string(::getpid()));
};

bool contains(const Text& text, std::u16string_view part) {
    return text.find(part) != Text::npos;
}

TEST_F(Limits, AFileOverTheSizeLimitIsRefusedUnread) {
    // Sparse, so the test costs no disk space: the size is refused before any byte is read.
    const auto sd = import([](const fs::path& path) {
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        // Extends the empty file to one byte over the limit without writing any data. The expected
        // message spells out both sizes, so a change of kMaxDocumentBytes has to be followed
        // there.
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxDocumentBytes + 1)), 0);
        ::close(fd);
    });
    const Text text = parseErrorText();
    EXPECT_TRUE(contains(text,
                         u"The file is too large: 268435457 bytes, the limit is 268435456 "
                         u"bytes."))
        << toUtf8(text);
    expectNothingLoaded(*sd);
}

TEST_F(Limits, AnAttributeOverTenMillionBytesIsAParseError) {
    // One byte more than the ten million allowed.
    const auto sd = import(withDescription(10'000'001));
    EXPECT_TRUE(contains(parseErrorText(),
                         u"Excessive length in document: an attribute value of more than "
                         u"10,000,000 bytes"));
    expectNothingLoaded(*sd);
}

TEST_F(Limits, NestingDeeperThan256IsAParseError) {
    const auto deep = import(nestedTo(257));
    EXPECT_TRUE(contains(parseErrorText(), u"Excessive depth in document: more than 256 nested"));
    // The valid function stands before the object that is too deep, so this also shows that no
    // earlier part of a refused document is kept.
    expectNothingLoaded(*deep);

    // The deepest document that loads: the function next to it is imported.
    fakes.transcript->clear();
    const auto deepest = import(nestedTo(256));
    EXPECT_EQ(deepest->item(Text(u"FuncCount")), Variant(int16_t{1}));
}

std::string functions(int count) {
    std::string xml = "<QORPACKAGE>";
    for (int i = 1; i <= count; ++i) {
        std::string function = kFunction;
        // The search includes both quotes, so it matches NAME="F" and not TYPE="Function". With i
        // = 12 the name becomes "F12"; distinct names keep the functions from clashing with each
        // other.
        function.replace(function.find("\"F\""), 3, "\"F" + std::to_string(i) + "\"");
        xml += function;
    }
    return xml + "</QORPACKAGE>";
}

TEST_F(Limits, ThePackageOfThe16BitCountLoadsAndOneMoreEndsWithAnOverflow) {
    // 32767 is the largest value the int16_t FuncCount can hold.
    const auto largest = import(functions(32'767));
    EXPECT_EQ(largest->item(Text(u"FuncCount")), Variant(int16_t{32'767}));
    EXPECT_EQ(largest->item(Text(u"OK")), Variant(Text(u"OK")));

    fakes.transcript->clear();
    const auto beyond = import(functions(32'768));
    const auto boxes = fakes.transcript->messages();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, u"Error in ParseQORPackage");
    EXPECT_EQ(boxes[0].text, u"0x6: Overflow");
    // Only the missing OK key is checked, not that the dictionary is otherwise untouched.
    EXPECT_FALSE(beyond->exists(Text(u"OK")));
}

TEST_F(Limits, TheNameCheckReadsTheLastOf32767HostFunctions) {
    struct Row {
        const char* name;
        Text lastHostName;
        bool bLoaded;
    };
    const Row rows[] = {{"all other names", u"Other", true}, {"the last is F", u"F", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto sd = std::make_shared<Dictionary>();
        sd->setItem(Text(u"FuncCount"), int16_t{32'767});
        // Fills names 1 to 32766; the last is set on its own below, so that a check stopping one
        // short would miss the clash in the second row and load the function.
        for (int32_t i = 1; i < 32'767; ++i)
            sd->setItem(Text(u"FuncName") + decimalText(i), Text(u"Other") + decimalText(i));
        sd->setItem(Text(u"FuncName32767"), row.lastHostName);
        if (!row.bLoaded)
            fakes.boxes->answer(MsgAnswer::Ok);  // skips the clashing function
        const auto after = import("<QORPACKAGE>" + std::string(kFunction) + "</QORPACKAGE>", sd);
        EXPECT_EQ(after->exists(Text(u"OK")), row.bLoaded);
        // A loaded package replaces the host's count with its own single function. When that
        // function is skipped, nothing is left to load and the count stays at 32767.
        EXPECT_EQ(after->item(Text(u"FuncCount")),
                  row.bLoaded ? Variant(int16_t{1}) : Variant(int16_t{32'767}));
    }
}

}  // namespace
}  // namespace kelvarin::test
