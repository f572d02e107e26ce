// Test folders live under the system temporary folder and are removed after each test.
#include "tests/adapters/libxml2/DocumentFiles.h"

#include <unistd.h>

#include <fstream>

#include "adapters/libxml2/Libxml2DomFactory.h"

namespace kelvarin::libxml2 {

namespace fs = std::filesystem;

// Gives each test a private folder, then builds documents in it and the paths and URLs to load
// them by. SetUp names the folder from process id, suite and test, and clears leftovers before
// creating it, so parallel runs stay apart. Tests then pass what write returns through textOf to a
// document from newDocument.
void DocumentFiles::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / ("kelvarin-libxml2-" + std::to_string(::getpid()) + "-" +
                                        test->test_suite_name() + "-" + test->name());
    fs::remove_all(root);
    fs::create_directories(root);
}

void DocumentFiles::TearDown() {
    std::error_code ec;
    // A test may have taken away permissions, so the owner's are added back first; errors go to
    // ec, so cleanup throws nothing for them.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(root, ec);
}

fs::path DocumentFiles::write(const std::string& name, std::string_view bytes) const {
    const fs::path path = root / name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << path;
    return path;
}

std::unique_ptr<XmlDocument> DocumentFiles::newDocument() const {
    return Libxml2DomFactory().createDocument();
}

Text DocumentFiles::urlOf(const fs::path& path) {
    return u"file://" + textOf(path);
}

Text DocumentFiles::textOf(const fs::path& path) {
    return fromUtf8(path.string());
}

}  // namespace kelvarin::libxml2
