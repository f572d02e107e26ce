// The entry points of the fuzz targets, also run by the replay tests on every stored input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace kelvarin::fuzz {

// A broken promise of the code under test. The fuzz targets let it escape, so libFuzzer records
// the input as a crash; the replay tests fail on it. Any other exception that escapes an entry
// point is a finding too.
class Finding : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The bytes as a package file, imported through LoadPDS with every prompt answered OK into a
// dictionary that already lists one function. Afterwards the dictionary holds either the loaded
// functions with "OK" last, or what it held before; no error report precedes an "OK".
void importPackage(std::span<const uint8_t> bytes);

// The first byte picks the locale (bit 0: en-US or de-DE) and the encoding of the rest (bit 1:
// UTF-8 or UTF-16LE). The text goes through the number, integer and date conversions; only
// errors 13 and 6 (5 for a date outside the years 100 to 9999) may be raised, the numeric test
// agrees with the parser, and a value formatted and parsed back formats to the same text.
void convertText(std::span<const uint8_t> bytes);

// The two readers below first read their bytes from a file through the program's bounded file
// read, with these limits in place of the program's own (which no fuzzer input reaches): the read
// must refuse exactly the inputs above the limit and give back the others unchanged. The parser
// then reads the bytes whatever their size. The IN.json limit is the smaller one because the
// reader still finds each value's line by counting from the start of the text, so larger inputs
// would spend the fuzzer's time on that alone.
inline constexpr std::size_t kDictionaryInputLimit = 16384;
inline constexpr std::size_t kScriptInputLimit = 65536;

// The bytes as IN.json: the reader raises nothing but a UsageError, and a dictionary it accepts
// reads back unchanged from the JSON it is written as.
void readDictionary(std::span<const uint8_t> bytes);

// The bytes as an action script: the parser raises nothing but a UsageError, and the steps it
// returns carry ascending line numbers.
void readActionScript(std::span<const uint8_t> bytes);

}  // namespace kelvarin::fuzz
