// Generated PDS packages of a chosen shape, for the import benchmarks and the memory probe.
#pragma once

#include <cstddef>
#include <string>

namespace kelvarin::bench {

// Every function is a table-mode function with params - 1 inputs (vectors and scalars, numeric
// and text), one vector output, their DATATYPE pattern, and props typed properties with valid
// defaults for en-US. A faulty function carries one fault the reader rejects with a prompt
// (OK skips it); the faulty ones are spread evenly through the file.
struct PackageShape {
    int functions = 100;
    int params = 4;  // at least 2
    int props = 2;
    double faultRate = 0.0;  // 0 to 1: the share of faulty functions
    // No indentation and short descriptions, as the packages users write themselves: more keys
    // per byte than the spacious layout.
    bool terse = false;
};

// The shape of the packages users import: four inputs, one output, three properties (a double,
// a long and a string), about 40 dictionary keys per 860 bytes.
PackageShape usersShape(int functions);

// The package as UTF-8 XML.
std::string generatePackage(const PackageShape& shape);

// How many of the package's functions load; the others are skipped.
int loadableFunctions(const PackageShape& shape);

// The number of functions (at least 1) that brings a package of this shape closest to bytes.
int functionsForSize(PackageShape shape, std::size_t bytes);

}  // namespace kelvarin::bench
