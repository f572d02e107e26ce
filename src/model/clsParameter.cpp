// Display texts of a parameter's coded values.
#include "model/clsParameter.h"

#include "model/ModelState.h"

namespace kelvarin {

Text clsParameter::ParamTypeStr() const {
    return displayText(gParamTypeNames(), m_paramType);
}
Text clsParameter::DataTypeStr() const {
    return displayText(gDataTypeNames(), m_dataType);
}
Text clsParameter::IOTypeStr() const {
    return displayText(gIOTypeNames(), m_ioType);
}

}  // namespace kelvarin
