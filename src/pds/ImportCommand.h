// The package import command behind the entry object's LoadPDS.
#pragma once

#include <memory>

#include "automation/HostDictionary.h"
#include "automation/Text.h"

namespace kelvarin {

// Imports into oSD, which the caller has stored as goSD. The user picks a .pds file (nothing
// happens on Cancel; a missing file gets "File '<path>' not found."), a new clsPDS reads it, and
// when at least one function loaded the dictionary's contents are replaced by the loaded functions
// in the multi-function form, followed by "FuncCount", "LocOfRIncls" and "OK". Otherwise the
// dictionary keeps its contents (apart from the "FuncCount" and "FuncName" + i items the name
// check read, which it gains with Empty when they were missing). Never throws: an unexpected
// error is reported as "Error in LoadPDS"; one while writing leaves the dictionary cleared and
// partly written, without "OK".
// The import keeps its own reference to oSD to the end; a null one is reported as error 91
// once a package has loaded.
void ImportPackage(std::shared_ptr<HostDictionary> oSD);

// The same import of the package at path, with no file dialog; an empty path is a missing file
// ("File '' not found."). Its errors are reported as "Error in LoadPDSFile".
void ImportPackageFile(std::shared_ptr<HostDictionary> oSD, const Text& path);

}  // namespace kelvarin
