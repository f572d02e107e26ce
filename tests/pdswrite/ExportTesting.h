// Shared set-up of the export tests: fakes with the real libxml2 DOM and a pinned locale, the
// entry object, and the way back from a document to a host dictionary through LoadPDS.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "automation/Dictionary.h"
#include "entry/clsWizDlgs.h"
#include "tests/support/Fakes.h"

namespace kelvarin::test {

class ExportTest : public ::testing::Test {
  protected:
    explicit ExportTest(const LocaleInfo& locale = LocaleInfo::enUS());
    ~ExportTest() override;

    // Writes the document to a file and imports it with LoadPDS into a new dictionary, every
    // prompt answered OK.
    std::shared_ptr<Dictionary> import(const std::string& document);

    // Switches the user's locale; the entry object is made again, as a host would make it.
    void useLocale(const LocaleInfo& locale);

    FakeServices fakes;
    std::unique_ptr<clsWizDlgs> wiz;
    std::filesystem::path root;
    int imports = 0;
};

// The items of a dictionary in order, each as "key (subtype) = value", so that a comparison shows
// both sides readably.
std::vector<std::string> itemsOf(const HostDictionary& oSD);

}  // namespace kelvarin::test
