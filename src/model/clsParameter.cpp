// Display texts of a parameter's coded values.
#include "model/clsParameter.h"

#include "model/ModelState.h"

namespace kelvarin {

const Text& clsParameter::ParamTypeStr() const {
    return displayText(gParamTypeNames(), m_paramType);
}
const Text& clsParameter::DataTypeStr() const {
    return displayText(gDataTypeNames(), m_dataType);
}
const Text& clsParameter::IOTypeStr() const {
    return displayText(gIOTypeNames(), m_ioType);
}

}  // namespace kelvarin
