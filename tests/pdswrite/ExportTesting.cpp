/*
 * Gives each export test its own scratch folder, fake services and entry object, and turns
 * dictionaries into comparable lines. The constructor installs the DOM factory, then pins the
 * locale and creates the entry object, so both are in place before a test imports. An import
 * writes a real file, announces the same path to the fake file system and queues it as the
 * dialog's next answer, then lets LoadPDS fill a new dictionary.
 */
#include "tests/pdswrite/ExportTesting.h"

#include <unistd.h>

#include <fstream>

#include "adapters/libxml2/Libxml2DomFactory.h"
#include "automation/Conversions.h"
#include "component/ComponentState.h"
#include "model/ModelState.h"

namespace kelvarin::test {

namespace fs = std::filesystem;

ExportTest::ExportTest(const LocaleInfo& locale) {
    services().xml = std::make_shared<libxml2::Libxml2DomFactory>();
    useLocale(locale);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // Parameterised names contain slashes, which would nest folders: "Locales/RoundTrip" becomes
    // "Locales-RoundTrip".
    for (char& c : name) {
        if (c == '/')
            c = '-';
    }
    root =
        fs::temp_directory_path() / ("kelvarin-export-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(root);
    fs::create_directories(root);
}

ExportTest::~ExportTest() {
    wiz.reset();
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void ExportTest::useLocale(const LocaleInfo& locale) {
    fakes.pinLocale(locale);
    wiz = std::make_unique<clsWizDlgs>();
}

std::shared_ptr<Dictionary> ExportTest::import(const std::string& document) {
    const fs::path path = root / ("package" + std::to_string(++imports) + ".pds");
    // The temporary stream closes at the end of this statement, so the whole document is on disk
    // before LoadPDS opens it.
    std::ofstream(path, std::ios::binary) << document;
    const Text file = fromUtf8(path.string());
    fakes.fs->addFile(file);
    fakes.files->choose(file);
    auto oSD = std::make_shared<Dictionary>();
    wiz->LoadPDS(oSD);
    return oSD;
}

std::vector<std::string> itemsOf(const HostDictionary& oSD) {
    // Indexed by the numeric value of type(), so the order must follow that enumeration.
    static constexpr const char* kTypes[] = {"empty", "i2",   "i4",   "r8",
                                             "bool",  "bstr", "date", "object"};
    std::vector<std::string> items;
    const auto keys = oSD.keys();
    const auto values = oSD.items();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const Variant& v = values[k];
        // Formatting is fixed to en-US, whatever locale is pinned, so only stored differences show
        // up.
        items.push_back(toUtf8(conv::toText(keys[k], LocaleInfo::enUS())) + " (" +
                        kTypes[static_cast<int>(v.type())] +
                        ") = " + toUtf8(conv::toText(v, LocaleInfo::enUS())));
    }
    return items;
}

}  // namespace kelvarin::test
