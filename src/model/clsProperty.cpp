// The reserved-property test and the display text of a property's type.
#include "model/clsProperty.h"

#include "model/ModelState.h"
#include "model/TextCompare.h"

namespace kelvarin {

bool clsProperty::IsRScriptProp() const {
    return equalsIgnoreCase(m_propName, kRScriptPropName);
}

const Text& clsProperty::PropTypeStr() const {
    return displayText(gPropTypeNames(), m_propType);
}

}  // namespace kelvarin
