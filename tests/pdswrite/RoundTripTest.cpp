// Export then import gives back every key with its subtype, from generated functions in
// en-US and de-DE, and an exported package reads the same in every locale.
#include <fstream>
#include <sstream>

#include "automation/Dictionary.h"
#include "component/KeyScheme.h"
#include "entry/ExportPDS.h"
#include "tests/pdswrite/ExportTesting.h"
#include "tests/pdswrite/FunctionGenerator.h"

namespace kelvarin::test {
namespace {

// The other generated tests scale this down: a quarter gives 10 packages, a half gives 20.
constexpr int kPackagesPerRun = 40;

// One line per refusal, as "2 name: reason", for the message of a failed assertion.
std::string reasons(const PackageExport& result) {
    std::string out;
    for (const ExportRefusal& r : result.refusals)
        out += std::to_string(r.function) + " " + toUtf8(r.name) + ": " + toUtf8(r.reason) + "\n";
    return out;
}

// Produces the expected side of the comparisons directly from the functions, without passing
// through XML or LoadPDS.
std::shared_ptr<Dictionary> importOutput(const std::vector<std::shared_ptr<clsFunction>>& funcs) {
    auto oSD = std::make_shared<Dictionary>();
    writeImportedFunctions(*oSD, funcs);
    return oSD;
}

// The locale is held as a function and called by the fixture, which keeps the parameter a plain
// aggregate.
struct LocaleCase {
    const char* name;
    LocaleInfo (*locale)();
    uint32_t seed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundTrip : public ExportTest, public ::testing::WithParamInterface<LocaleCase> {
  protected:
    // GetParam is static and set before the fixture is constructed, so it can already choose the
    // base class's locale.
    RoundTrip() : ExportTest(GetParam().locale()) {}
};

TEST_P(RoundTrip, ImportingAnExportGivesBackEveryKeyWithItsSubtype) {
    FunctionGenerator generator(GetParam().seed);
    for (int run = 0; run < kPackagesPerRun; ++run) {
        SCOPED_TRACE("package " + std::to_string(run));
        const auto original = importOutput(build(generator.package(), GetParam().locale()));
        const PackageExport result = ExportPDS(*original);
        // A fatal assertion ends the test at the first bad package, with the trace above giving
        // its number.
        ASSERT_TRUE(result.succeeded()) << reasons(result);
        const auto back = import(result.document);
        // The lists are compared whole, so order counts as well as key, subtype and value.
        ASSERT_EQ(itemsOf(*back), itemsOf(*original)) << result.document;
    }
}

TEST_P(RoundTrip, TheEditorsSingleFunctionFormComesBackAsFunctionOne) {
    // The shifted seed gives this test different functions from the round trip above under the
    // same locale.
    FunctionGenerator generator(GetParam().seed + 1);
    for (int run = 0; run < kPackagesPerRun / 4; ++run) {
        const auto oFunc = build(generator.package().front(), GetParam().locale());
        Dictionary edited;
        writeEditedFunction(edited, *oFunc, oFunc->isOrderSig());
        const PackageExport result = ExportPDS(edited);
        ASSERT_TRUE(result.succeeded()) << reasons(result);
        // The expected side is an import of a one-function package, so the editor's form has to
        // come back under the numbered keys of function one.
        EXPECT_EQ(itemsOf(*import(result.document)), itemsOf(*importOutput({oFunc})));
    }
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores; hence "enUS" rather than "en-US".
INSTANTIATE_TEST_SUITE_P(Locales, RoundTrip,
                         ::testing::Values(LocaleCase{"enUS", &LocaleInfo::enUS, 1},
                                           LocaleCase{"deDE", &LocaleInfo::deDE, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class AcrossLocales : public ExportTest {};

// The same functions held by an en-US and a de-DE host give the same package, and each host
// reads the other's package into its own text forms.
TEST_F(AcrossLocales, APackageIsTheSameFromEveryLocaleAndReadsTheSameInEvery) {
    FunctionGenerator generator(3);
    for (int run = 0; run < kPackagesPerRun / 2; ++run) {
        SCOPED_TRACE("package " + std::to_string(run));
        const auto specs = generator.package();
        // The locale is pinned before each export and import, because the definitions are
        // formatted for that host and the entry object is made anew with it.
        useLocale(LocaleInfo::enUS());
        const auto english = importOutput(build(specs, LocaleInfo::enUS()));
        const PackageExport fromEnglish = ExportPDS(*english);
        useLocale(LocaleInfo::deDE());
        const auto german = importOutput(build(specs, LocaleInfo::deDE()));
        const PackageExport fromGerman = ExportPDS(*german);
        ASSERT_TRUE(fromGerman.succeeded()) << reasons(fromGerman);
        ASSERT_EQ(fromEnglish.document, fromGerman.document);

        // The de-DE locale is still pinned here, so the English host's package must read as the
        // German dictionary. The reverse check needs the switch back to en-US first.
        EXPECT_EQ(itemsOf(*import(fromEnglish.document)), itemsOf(*german));
        useLocale(LocaleInfo::enUS());
        EXPECT_EQ(itemsOf(*import(fromGerman.document)), itemsOf(*english));
    }
}

class ExamplePackage : public ExportTest {
  protected:
    // Reads bytes unchanged, relative to the source folder set at build time. A file that cannot
    // be opened gives an empty string, not an error.
    static std::string read(const std::string& relative) {
        std::ifstream in(std::string(KELVARIN_SOURCE_DIR) + "/" + relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(ExamplePackage, ExportingWhatAPackageImportsIsStableFromTheSecondRound) {
    const auto imported = import(read("examples/packages/all-features.pds"));
    ASSERT_TRUE(imported->exists(Variant(u"OK")));
    const PackageExport first = ExportPDS(*imported);
    ASSERT_TRUE(first.succeeded()) << reasons(first);
    const auto again = import(first.document);
    EXPECT_EQ(itemsOf(*again), itemsOf(*imported));
    const PackageExport second = ExportPDS(*again);
    // The second export is compared with the first rather than with the example file, whose XML
    // may be laid out differently.
    EXPECT_EQ(second.document, first.document);
}

TEST_F(ExamplePackage, FunctionNExportsThatFunctionAlone) {
    const auto imported = import(read("examples/packages/all-features.pds"));
    // Functions count from 1. The third is exported alone and comes back renumbered, its name
    // moving from FuncName3 to FuncName1.
    const PackageExport third = ExportPDS(*imported, 3);
    ASSERT_TRUE(third.succeeded()) << reasons(third);
    const auto back = import(third.document);
    EXPECT_EQ(back->item(Variant(u"FuncCount")), Variant(int16_t{1}));
    EXPECT_EQ(back->item(Variant(u"FuncName1")), imported->item(Variant(u"FuncName3")));
}

}  // namespace
}  // namespace kelvarin::test
