// The three attribute readers: text as written (less trailing spaces), 16-bit integers and
// lower-case booleans, with the messages for missing and invalid values.
#include "automation/Conversions.h"
#include "model/ModelState.h"
#include "model/PdsVocabulary.h"
#include "pds/PdsMessages.h"
#include "pds/StopOnError.h"
#include "pds/clsPDS.h"

namespace kelvarin {
namespace {

// The reason an attribute's text is refused: missing when empty, else not of the kind asked for.
Text refusedValue(pds::Message invalid, const Text& funcName, TextView attributeName,
                  const Text& text) {
    if (text.empty())
        return pds::messageText(pds::Message::kAttributeMissing, {funcName, attributeName});
    return pds::messageText(invalid, {funcName, attributeName, text});
}

// The value of text made of one to four ASCII digits, which every locale's number grammar reads
// as that decimal integer; nullopt for anything else, left to the full numeric test. Nearly every
// INDEX, TYPE and count takes this path, which spares two locale-aware scans per attribute.
std::optional<int16_t> plainSmallInteger(const Text& text) {
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int16_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = static_cast<int16_t>(value * 10 + (c - u'0'));
    }
    return value;
}

}  // namespace

bool clsPDS::GetXMLAttribute(XmlElement node, TextView attributeName, Text& value,
                             TextView defaultValue) {
    return pds::runStopping(u"GetXMLAttribute", mbTerminateParsing, [&] {
        if (!node) {
            value.clear();
        } else if (std::optional<Text> found = moDOM->attribute(node, attributeName)) {
            value = std::move(*found);
            // Only blanks go; a value of blanks alone becomes empty (npos + 1 is 0).
            value.erase(value.find_last_not_of(u' ') + 1);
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
        if (const std::optional<int16_t> plain = plainSmallInteger(text)) {
            value = *plain;
            return true;
        }
        const LocaleInfo& locale = userLocale();
        if (conv::isNumeric(text, locale)) {
            value = conv::parseI2(text, locale);  // error 6 outside 16 bits ends the import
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
        if (text == pds::kFalse || text == pds::kTrue) {
            value = text == pds::kTrue;
            return true;
        }
        enterAttribute(node, attributeName);
        return rejectFunction(
            refusedValue(pds::Message::kAttributeNotBoolean, funcName, attributeName, text));
    });
}

}  // namespace kelvarin
