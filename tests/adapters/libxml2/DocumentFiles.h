// A per-test folder of generated documents and a libxml2 document to load them with.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/XmlDom.h"

namespace kelvarin::libxml2 {

class DocumentFiles : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes exactly as given to a file of that name in the test's folder.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const;
    // A fresh document from the factory.
    std::unique_ptr<XmlDocument> newDocument() const;
    // The "file://" URL a load reports for a path under the test's folder.
    static Text urlOf(const std::filesystem::path& path);
    static Text textOf(const std::filesystem::path& path);

    std::filesystem::path root;
};

}  // namespace kelvarin::libxml2
