// The reserved-property test and the display text of a property's type.
#include "model/clsProperty.h"

#include <iterator>

#include "model/ModelState.h"
#include "model/TextCompare.h"

namespace kelvarin {

bool clsProperty::IsRScriptProp() const {
    // Of its known length: a view made from the array would count it on every call.
    return equalsIgnoreCase(m_propName,
                            TextView(kRScriptPropName, std::size(kRScriptPropName) - 1));
}

const Text& clsProperty::PropTypeStr() const {
    return displayText(gPropTypeNames(), m_propType);
}

}  // namespace kelvarin
