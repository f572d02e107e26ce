// The package reader's fuzz entry: the bytes go to a file of this process, then into LoadPDS.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "automation/Dictionary.h"
#include "fuzz/entries/FuzzEntries.h"
#include "fuzz/entries/HeadlessImport.h"

namespace kelvarin::fuzz {
namespace {

// Runs one fuzz input through a real import and judges the dictionary it leaves. The input
// overwrites a per-process file, and the import runs on a dictionary seeded with three items.
// Whether "OK" exists afterwards decides which check applies: the result must look freshly loaded,
// or the seeded items must still be there. A failed check throws a Finding through require().
const std::filesystem::path& packagePath() {
    static const std::filesystem::path path = [] {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        // The error_code overload makes a failed query count as "no such folder" instead of
        // throwing, so the temporary folder is used.
        const std::filesystem::path folder =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        // The process id keeps fuzzers running in parallel from overwriting each other's input.
        return folder / ("kelvarin-fuzz-" + std::to_string(::getpid()) + ".pds");
    }();
    return path;
}

void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Pairs keys() and items() by index; a missing key gives a default Variant.
Variant valueOf(const HostDictionary& oSD, const Text& key) {
    const std::vector<Variant> keys = oSD.keys();
    const std::vector<Variant> items = oSD.items();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == Variant(key))
            return items[i];
    }
    return {};
}

void require(bool condition, const char* what) {
    if (!condition)
        throw Finding(what);
}

void checkLoaded(const HostDictionary& oSD, const headless::ImportTally& tally) {
    require(tally.errorReports == 0, "an error was reported, yet the import wrote \"OK\"");
    // The caller has seen the key "OK", so the list is not empty and back() is valid.
    const std::vector<Variant> keys = oSD.keys();
    require(keys.back() == Variant(Text(u"OK")), "\"OK\" is not the last item");
    require(valueOf(oSD, u"OK") == Variant(Text(u"OK")), "\"OK\" does not hold \"OK\"");
    require(!oSD.exists(Text(u"Marker")), "the import kept an item of the old dictionary");
    const Variant count = valueOf(oSD, u"FuncCount");
    // The type test comes first because i2() is meant for an I2 value. With a count of 2,
    // FuncName1 and FuncName2 must both exist.
    require(count.is(VarType::I2) && count.i2() >= 1, "\"FuncCount\" is not a positive I2");
    for (int16_t i = 1; i <= count.i2(); ++i) {
        require(oSD.exists(Text(u"FuncName") + decimalText(i)), "a counted function has no name");
    }
}

void checkUnchanged(const HostDictionary& oSD) {
    require(valueOf(oSD, u"Marker") == Variant(Text(u"kept")),
            "an import that loaded nothing changed the dictionary");
    require(valueOf(oSD, u"FuncName1") == Variant(Text(u"Existing")),
            "an import that loaded nothing changed the dictionary");
}

}  // namespace

void importPackage(std::span<const uint8_t> bytes) {
    writeFile(packagePath(), bytes);
    auto oSD = std::make_shared<Dictionary>();
    // "Marker" tells the old dictionary from a new one: a load must remove it, and an import that
    // loads nothing must keep it.
    oSD->setItem(Text(u"Marker"), Text(u"kept"));
    oSD->setItem(Text(u"FuncCount"), int16_t{1});
    oSD->setItem(Text(u"FuncName1"), Text(u"Existing"));

    // Built anew for each input, so no entry object or tally carries over from the one before.
    headless::HeadlessImport import;
    const headless::ImportTally tally = import.run(oSD, fromUtf8(packagePath().string()));
    if (oSD->exists(Text(u"OK")))
        checkLoaded(*oSD, tally);
    else
        checkUnchanged(*oSD);
}

}  // namespace kelvarin::fuzz
