// One typed property of a function definition, with its default value.
#pragma once

#include "automation/Text.h"
#include "model/Enumerations.h"

namespace kelvarin {

// The reserved property's name; it marks an R function and holds its script path.
inline constexpr char16_t kRScriptPropName[] = u"RScriptFile";

// Members in interface slot order. Puts store values unchanged, without validation.
class clsProperty {
  public:
    const Text& propName() const { return m_propName; }
    void propName(Text sPropName) { m_propName = std::move(sPropName); }
    enumPropType propType() const { return m_propType; }
    void propType(enumPropType ePropType) { m_propType = ePropType; }
    const Text& defValue() const { return m_defValue; }
    void defValue(Text sDefValue) { m_defValue = std::move(sDefValue); }
    const Text& propDesc() const { return m_propDesc; }
    void propDesc(Text sPropDesc) { m_propDesc = std::move(sPropDesc); }
    // True when propName is "RScriptFile" in any letter case.
    bool IsRScriptProp() const;
    // Display text from the model's table; error 9 for a value outside it.
    const Text& PropTypeStr() const;

  private:
    Text m_propName;
    enumPropType m_propType = prDouble;
    Text m_defValue = u"0";
    Text m_propDesc;
};

}  // namespace kelvarin
