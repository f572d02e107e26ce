// Generated packages on disk, made once per shape and removed when the program ends.
#pragma once

#include <cstddef>
#include <filesystem>

#include "bench/support/PdsGenerator.h"

namespace kelvarin::bench {

struct PackageFile {
    std::filesystem::path path;
    std::size_t bytes = 0;
};

// The file of a package of this shape, generated on first use in a folder of this process.
const PackageFile& packageFile(const PackageShape& shape);

}  // namespace kelvarin::bench
