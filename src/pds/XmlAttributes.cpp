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
                  const Text& text) {
    if (text.empty())
        return pds::messageText(pds::Message::kAttributeMissing, {funcName, attributeName});
    return pds::messageText(invalid, {funcName, attributeName, text});
}

}  // namespace

bool clsPDS::GetXMLAttribute(XmlElement node, TextView attributeName, Text& value,
                             TextView defaultValue) {
    return pds::runStopping(u"GetXMLAttribute", mbTerminateParsing, [&] {
        if (!node) {
            value.clear();
        } else if (std::optional<Text> found = moDOM->attribute(node, attributeName)) {
            value = std::move(*found);
            pds::dropTrailingBlanks(value);
        } else {
            value.assign(defaultValue);
        }
        return true;
    });
}

bool clsPDS::GetXMLAttributeInt(XmlElement node, const Text& funcName, TextView attributeName,
                                int16_t& value, TextView defaultValue) {
    return pds::runStopping(u"GetXMLAttributeInt", mbTerminateParsing, [&] {
        Text text;
        if (!GetXMLAttribute(node, attributeName, text, defaultValue))
            return false;
        // Error 6 outside 16 bits ends the import.
        if (const std::optional<int16_t> number = pds::integerAttribute(text, userLocale())) {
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
        Text text;
        if (!GetXMLAttribute(node, attributeName, text, defaultValue))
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
