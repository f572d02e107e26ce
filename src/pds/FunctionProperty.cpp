// A FUNC_PROPERTY: its name, its type under any of the accepted spellings, and a default value
// that must suit the type.
#include <optional>

#include "model/CheckValue.h"
#include "model/ErrorMessages.h"
#include "pds/StopOnError.h"
#include "pds/clsPDS.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Rules.h"
#include "pdsformat/Vocabulary.h"

namespace kelvarin {

// Turns one property element into a clsProperty and appends it to the function. The steps depend
// on each other: the name must be free, the type must be known before the default value can be
// checked against it, and the property joins the list only when all of this holds. A refusal
// therefore leaves the function's property list unchanged.
bool clsPDS::ParseFuncProp(XmlElement element, clsFunction& oFunc) {
    return pds::runStopping(u"ParseFuncProp", mbTerminateParsing, [&] {
        enterElement(element);
        auto oProp = std::make_shared<clsProperty>();
        Text propName;
        Text typeText;
        Text defaultText;
        Text description;
        if (!GetXMLAttribute(element, pds::kNameAttr, propName, {}) ||
            !GetXMLAttribute(element, pds::kTypeAttr, typeText, {}) ||
            !GetXMLAttribute(element, pds::kDefaultAttr, defaultText, {}) ||
            !GetXMLAttribute(element, pds::kDescriptionAttr, description, {})) {
            return false;
        }
        const Text& name = oFunc.funcName();
        // Parameters are read before properties, so the set already holds their names and a
        // property that repeats a parameter's name is refused here too.
        if (m_memberNames.contains(propName)) {
            enterAttribute(element, pds::kNameAttr);
            return rejectFunction(
                pds::messageText(pds::Message::kPropNameConflict, {name, propName}));
        }
        // From here on messages take the name from oProp, since the local text has been moved
        // away.
        oProp->propName(std::move(propName));
        oProp->propDesc(std::move(description));
        const std::optional<enumPropType> type = pds::propTypeNamed(typeText);
        if (!type) {
            enterAttribute(element, pds::kTypeAttr);
            return rejectFunction(pds::messageText(pds::Message::kUnsupportedPropType,
                                                   {name, typeText, oProp->propName()}));
        }
        oProp->propType(*type);
        // defaultText gives up its content here, so a refusal has to read the attribute again
        // before it can quote it.
        Text value = std::move(defaultText);
        // A code of 0 means the value suits the type; any other code selects the explanation
        // placed in the message.
        if (const int16_t code = CheckValue(value, *oProp); code != 0) {
            // The check replaced the value; the message quotes it as written.
            if (!GetXMLAttribute(element, pds::kDefaultAttr, defaultText, {}))
                return false;
            enterAttribute(element, pds::kDefaultAttr);
            return rejectFunction(pds::messageText(
                pds::Message::kBadDefaultValue, {defaultText, oProp->propName(), name,
                                                 ErrorMessageText(static_cast<msg::Code>(code))}));
        }
        // What is stored is the value as CheckValue left it, which may differ from the attribute's
        // text.
        oProp->defValue(std::move(value));
        const clsProperty& added = *oProp;
        oFunc.AddProp(std::move(oProp));  // the R script property makes this an R function
        // oProp is empty after the move, so the name is read from the object now held by the list.
        m_memberNames.insert(added.propName());
        return true;
    });
}

}  // namespace kelvarin
