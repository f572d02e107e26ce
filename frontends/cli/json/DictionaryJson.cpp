// Reading IN.json with every fault placed on its line.
#include "frontends/cli/json/DictionaryJson.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "frontends/cli/UsageError.h"
#include "frontends/cli/json/IsoDate.h"
#include "frontends/cli/json/JsonEntryLines.h"

namespace kelvarin::cli {
namespace {

using nlohmann::json;

// Reads one entry; each fault names the entry and the line of the member at fault.
class EntryReader {
  public:
    // Keeps references to the entry and the source name and a pointer to the lines, so all three
    // must outlive the reader. The index counts from 0; messages show it plus one.
    EntryReader(const json& entry, std::size_t index, const EntryLines* lines,
                const std::string& source)
        : m_entry(entry), m_index(index), m_lines(lines), m_source(source) {}

    // Call this before value(): it stores the key that fail() then quotes, so later faults of the
    // same entry name it.
    Text key() {
        const json& key = member("key");
        if (!key.is_string())
            fail("key", "\"key\" must be a string");
        m_key = key.get<std::string>();
        return fromUtf8(m_key);
    }

    // The type is looked up and checked before the value, so an entry lacking both members is
    // reported for its type.
    Variant value() {
        const json& type = member("type");
        if (!type.is_string())
            fail("type", "\"type\" must be a string");
        const std::string name = type.get<std::string>();
        const json& value = member("value");
        if (name == "empty") {
            if (!value.is_null())
                fail("value", "an empty value must be null");
            return Variant();
        }
        // integer() has already checked the range, so the narrowing cast loses nothing: 32767
        // passes and 32768 is refused.
        if (name == "i2")
            return static_cast<int16_t>(integer(value, "i2", INT16_MIN, INT16_MAX));
        if (name == "i4")
            return static_cast<int32_t>(integer(value, "i4", INT32_MIN, INT32_MAX));
        if (name == "r8") {
            // The parser refuses numbers beyond the double range, so every number is finite.
            if (!value.is_number())
                fail("value", "an r8 value must be a number");
            // JSON integers are accepted too and converted, so 3 becomes 3.0.
            return value.get<double>();
        }
        if (name == "bool") {
            if (!value.is_boolean())
                fail("value", "a bool value must be true or false");
            return value.get<bool>();
        }
        if (name == "bstr") {
            if (!value.is_string())
                fail("value", "a bstr value must be a string");
            return fromUtf8(value.get<std::string>());
        }
        if (name == "date") {
            // A value that is not a string becomes an empty optional, so it shares the message for
            // a malformed date.
            const auto date = value.is_string() ? parseIsoDate(value.get<std::string>())
                                                : std::optional<OleDate>();
            if (!date) {
                fail("value",
                     "a date value must be a string \"YYYY-MM-DDTHH:MM:SS\" from "
                     "0100-01-01 to 9999-12-31, not " +
                         value.dump());
            }
            return *date;
        }
        // fail() never returns, which is why no return follows it.
        fail("type",
             "unknown type \"" + name + "\" (expected empty, i2, i4, r8, bool, bstr or date)");
    }

    // Uses the line of the named member's value if one was noted, else the line where the entry
    // starts, else 1 when there are no lines at all. A missing member has no line of its own, so
    // member() passes an empty name. With index 2 and key "a" the message begins: entry 3 ("a").
    [[noreturn]] void fail(const std::string& member, const std::string& message) const {
        long line = m_lines ? m_lines->start : 1;
        if (m_lines) {
            const auto at = m_lines->members.find(member);
            if (at != m_lines->members.end())
                line = at->second;
        }
        std::string where = "entry " + std::to_string(m_index + 1);
        if (!m_key.empty())
            where += " (\"" + m_key + "\")";
        throw usageErrorAt(m_source, line, where + ": " + message);
    }

  private:
    // The result refers into the entry itself, so it is valid only as long as the document is.
    const json& member(const char* name) const {
        if (!m_entry.is_object()) {
            fail("", "an entry must be an object {\"key\": K, \"type\": T, \"value\": V}");
        }
        const auto found = m_entry.find(name);
        if (found == m_entry.end())
            fail("", std::string("no \"") + name + "\" member");
        return *found;
    }

    // Accepts any JSON number with a whole value, however it is written: 1e3 is parsed as a float
    // and gives 1000, while 1.5 is refused. Numbers too large for long long leave `whole` unset
    // and end in the out-of-range message.
    long long integer(const json& value, const char* type, long long min, long long max) const {
        std::optional<long long> whole;
        // This test must come first, because is_number_integer() is also true for unsigned
        // numbers.
        if (value.is_number_unsigned()) {
            // Compared as unsigned: 18446744073709551615 converted to long long first would turn
            // into -1 and pass the range check.
            if (value.get<unsigned long long>() <= static_cast<unsigned long long>(max)) {
                whole = value.get<long long>();
            }
        } else if (value.is_number_integer()) {
            whole = value.get<long long>();
        } else if (value.is_number_float()) {
            const double number = value.get<double>();
            if (number != std::trunc(number)) {
                fail("value",
                     std::string("an ") + type + " value must be an integer, not " + value.dump());
            }
            // Casting a double outside the range of long long is undefined behaviour; the bound
            // lies just under 2^63, about 9.22e18.
            if (std::fabs(number) < 9.2e18)
                whole = static_cast<long long>(number);
        } else {
            fail("value",
                 std::string("an ") + type + " value must be an integer, not " + value.dump());
        }
        if (!whole || *whole < min || *whole > max) {
            fail("value", std::string(type) + " value " + value.dump() + " is out of range (" +
                              std::to_string(min) + " to " + std::to_string(max) + ")");
        }
        return *whole;
    }

    const json& m_entry;
    std::size_t m_index;
    const EntryLines* m_lines;
    const std::string& m_source;
    std::string m_key;
};

}  // namespace

// Goes from the whole to the parts: syntax, repeated members, the outer shape, then each entry
// through its own EntryReader. The first fault throws, so the caller gets a complete dictionary or
// none.
std::shared_ptr<Dictionary> readDictionaryJson(std::string_view text, const std::string& source) {
    // Owns the parsed document and the line tables that the readers below point into, so it has to
    // live until the loop ends.
    const DocumentLines lines = dictionaryLines(text);
    if (lines.fault) {
        // Both faults are checked before the document is touched, since it is complete only when
        // neither is set.
        throw usageErrorAt(source, lines.fault->line, "not valid JSON: " + lines.fault->reason);
    }
    if (lines.duplicate)
        throw usageErrorAt(source, lines.duplicate->line, lines.duplicate->reason);
    const json& document = lines.document;
    if (!document.is_object()) {
        throw usageErrorAt(source, 1, "the document must be an object {\"dictionary\": [...]}");
    }
    const auto entries = document.find("dictionary");
    if (entries == document.end())
        throw usageErrorAt(source, 1, "no \"dictionary\" member");
    if (!entries->is_array()) {
        throw usageErrorAt(source, lines.dictionary, "\"dictionary\" must be an array");
    }

    auto dictionary = std::make_shared<Dictionary>();
    for (std::size_t i = 0; i < entries->size(); ++i) {
        EntryReader reader((*entries)[i], i, i < lines.entries.size() ? &lines.entries[i] : nullptr,
                           source);
        const Variant key = reader.key();
        // Checked between key() and value(), so a repeated key is reported even if its value is
        // faulty as well.
        if (dictionary->exists(key))
            reader.fail("key", "the key appears twice");
        dictionary->add(key, reader.value());
    }
    return dictionary;
}

}  // namespace kelvarin::cli
