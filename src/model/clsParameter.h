// One parameter of a function definition.
#pragma once

#include "automation/Text.h"
#include "model/Enumerations.h"

namespace kelvarin {

// Members in interface slot order. Puts store values unchanged: no range checks, no
// validation (an out-of-range value surfaces when its display text is asked for).
class clsParameter {
  public:
    const Text& paramName() const { return m_paramName; }
    void paramName(Text sParamName) { m_paramName = std::move(sParamName); }
    enumParamType paramType() const { return m_paramType; }
    void paramType(enumParamType eParamType) { m_paramType = eParamType; }
    enumDataType dataType() const { return m_dataType; }
    void dataType(enumDataType eDataType) { m_dataType = eDataType; }
    enumIOType ioType() const { return m_ioType; }
    void ioType(enumIOType eIOType) { m_ioType = eIOType; }
    // True for ioInput only: any other value, also one outside the enumeration, is an output.
    bool inParam() const { return m_ioType == ioInput; }
    // Display texts from the model's tables; error 9 for a value outside the table.
    const Text& ParamTypeStr() const;
    const Text& DataTypeStr() const;
    const Text& IOTypeStr() const;

  private:
    Text m_paramName;
    enumParamType m_paramType = ptScalar;
    enumDataType m_dataType = daDouble;
    enumIOType m_ioType = ioInput;
};

}  // namespace kelvarin
