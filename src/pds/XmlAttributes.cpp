// The three attribute readers: text as written (less trailing spaces), 16-bit integers and
// lower-case booleans, with the messages for missing and invalid values.
#include "model/ModelState.h"
#include "pds/StopOnError.h"
#include "pds/clsPDS.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Rules.h"
#include "pdsformat/Vocabulary.h"

namespace kelvarin {
namespace {

// The reason an attribute's text is refused: missing when empty, else not of the kind asked for.
Text refusedValue(pds::Message invalid, const Text& funcName, TextView attributeName,
                  TextView text) {
    if (text.empty())
        return pds::messageText(pds::Message::kAttributeMissing, {funcName, attributeName});
    return pds::messageText(invalid, {funcName, attributeName, text});
}

// Numbers and flags are short; a longer value, rare and refused or read by the locale's rules,
// goes through a text of its own.
constexpr std::size_t kShortValue = 24;

}  // namespace

bool clsPDS::GetXMLAttribute(XmlElement node, TextView attributeName, Text& value,
                             TextView defaultValue) {
    return pds::runStopping(u"GetXMLAttribute", mbTerminateParsing, [&] {
        if (!node) {
            value.clear();
        } else if (std::optional<Text> found =
                       moDOM->resolvedAttribute(node, resolved(attributeName))) {
            value = std::move(*found);
            pds::dropTrailingBlanks(value);
        } else {
            value.assign(defaultValue);
        }
        return true;
    });
}

bool clsPDS::GetXMLAttributeView(XmlElement node, TextView attributeName, TextView& value,
                                 TextView defaultValue, std::span<char16_t> buffer, Text& spill) {
    return pds::runStopping(u"GetXMLAttribute", mbTerminateParsing, [&] {
        if (!node) {
            value = {};
            return true;
        }
        const XmlName name = resolved(attributeName);
        const std::optional<std::size_t> length = moDOM->resolvedAttributeInto(node, name, buffer);
        if (!length) {
            value = defaultValue;
            return true;
        }
        if (*length <= buffer.size()) {
            value = TextView(buffer.data(), *length);
        } else {
            spill = moDOM->resolvedAttribute(node, name).value_or(Text());
            value = spill;
        }
        value = pds::withoutTrailingBlanks(value);
        return true;
    });
}

bool clsPDS::GetXMLAttributeInt(XmlElement node, const Text& funcName, TextView attributeName,
                                int16_t& value, TextView defaultValue) {
    return pds::runStopping(u"GetXMLAttributeInt", mbTerminateParsing, [&] {
        char16_t buffer[kShortValue];
        Text spill;
        TextView text;
        if (!GetXMLAttributeView(node, attributeName, text, defaultValue, buffer, spill))
            return false;
        std::optional<int16_t> number = pds::plainSmallInteger(text);
        if (!number) {
            try {
                number = pds::integerAttribute(text, userLocale());
            } catch (...) {
                // Error 6 outside 16 bits ends the import: its box stands at the attribute.
                enterAttribute(node, attributeName);
                throw;
            }
        }
        if (number) {
            value = *number;
            return true;
        }
        enterAttribute(node, attributeName);
        return rejectFunction(
            refusedValue(pds::Message::kAttributeNotNumeric, funcName, attributeName, text));
    });
}

bool clsPDS::GetXMLAttributeBool(XmlElement node, const Text& funcName, TextView attributeName,
                                 bool& value, TextView defaultValue) {
    return pds::runStopping(u"GetXMLAttributeBool", mbTerminateParsing, [&] {
        char16_t buffer[kShortValue];
        Text spill;
        TextView text;
        if (!GetXMLAttributeView(node, attributeName, text, defaultValue, buffer, spill))
            return false;
        if (const std::optional<bool> flag = pds::booleanAttribute(text)) {
            value = *flag;
            return true;
        }
        enterAttribute(node, attributeName);
        return rejectFunction(
            refusedValue(pds::Message::kAttributeNotBoolean, funcName, attributeName, text));
    });
}

}  // namespace kelvarin
