// A function object's FUNCTIONDEF, its PARAMETERTYPE elements and the DATATYPE elements of its
// FUNC_PATTERN: each routine reads its attributes, checks them in order and fills the function.
#include "model/PdsVocabulary.h"
#include "pds/Count16.h"
#include "pds/StopOnError.h"
#include "pds/clsPDS.h"

namespace kelvarin {

using namespace pds;

bool clsPDS::ParseFuncDef(XmlElement element, clsFunction& oFunc, int16_t& declaredInputs,
                          int16_t& declaredOutputs) {
    return runStopping(u"ParseFuncDef", mbTerminateParsing, [&] {
        enterElement(element);
        const Text name = oFunc.funcName();
        int16_t aType = 0;
        bool bOrderSig = false;
        int16_t repeated = 0;
        if (!GetXMLAttributeInt(element, name, kATypeAttr, aType, {}) ||
            !GetXMLAttributeBool(element, name, kIsOrderSigAttr, bOrderSig, kFalse) ||
            !GetXMLAttributeInt(element, name, kInParamCountAttr, declaredInputs, u"0") ||
            !GetXMLAttributeInt(element, name, kOutParamCountAttr, declaredOutputs, u"0") ||
            !GetXMLAttributeInt(element, name, kRepeatedParamAttr, repeated, u"0")) {
            return false;
        }
        if (aType < kATypeTable || aType > kATypeAggregation) {
            enterAttribute(element, kATypeAttr);
            return rejectFunction(u"Function '" + name +
                                  u"' defines an unsupported 'A_TYPE' in the 'FUNCTIONDEF'.");
        }
        if (repeated > declaredInputs) {
            enterAttribute(element, kRepeatedParamAttr);
            return rejectFunction(u"Function '" + name + u"' specifies a 'REPEATEDPARAMETER' (" +
                                  decimalText(repeated) + u") greater than 'INPARAMETERCOUNT' (" +
                                  decimalText(declaredInputs) + u").");
        }
        if (aType == kATypeAggregation && repeated > 0) {
            enterAttribute(element, kRepeatedParamAttr);
            return rejectFunction(u"Function '" + name + u"' specifies a 'REPEATEDPARAMETER' (" +
                                  decimalText(repeated) +
                                  u"), which is not supported by aggregation functions.");
        }
        oFunc.funcMode(aType == kATypeTable    ? fmTable
                       : aType == kATypeSimple ? fmSimple
                                               : fmAggregation);
        oFunc.isOrderSig(bOrderSig ? 1 : 0);
        oFunc.repCnt(repeated);
        return true;
    });
}

bool clsPDS::ParseParamType(XmlElement element, clsFunction& oFunc, bool& bIsInput) {
    return runStopping(u"ParseParamType", mbTerminateParsing, [&] {
        enterElement(element);
        auto oParam = std::make_shared<clsParameter>();
        const Text name = oFunc.funcName();
        int16_t index = 0;
        Text paramName;
        int16_t type = 0;
        if (!GetXMLAttributeInt(element, name, kIndexAttr, index, {}) ||
            !GetXMLAttribute(element, kNameAttr, paramName, {}) ||
            !GetXMLAttributeInt(element, name, kTypeAttr, type, {}) ||
            !GetXMLAttributeBool(element, name, kInParameterAttr, bIsInput, {})) {
            return false;
        }
        if (m_memberNames.contains(paramName)) {
            enterAttribute(element, kNameAttr);
            return rejectFunction(u"In function '" + name + u"' parameter name '" + paramName +
                                  u"' conflicts with another parameter.");
        }
        if (bIsInput) {
            // An input carries its place among all parameters, outputs included.
            if (index != oFunc.paramCnt() + 1) {
                enterAttribute(element, kIndexAttr);
                return rejectFunction(u"'PARAMETERTYPE' elements for function '" + name +
                                      u"' do not appear to be in order.");
            }
        } else if (index != 1) {
            enterAttribute(element, kIndexAttr);
            return rejectFunction(u"Function '" + name +
                                  u"' defines a 'PARAMETERTYPE' element with an index other "
                                  u"than 1 for output '" +
                                  paramName + u"'.");
        }
        if (type != kParamScalar && type != kParamVector) {
            enterAttribute(element, kTypeAttr);
            return rejectFunction(u"Function '" + name +
                                  u"' defines an unsupported 'TYPE' for the 'PARAMETERTYPE' of "
                                  u"parameter '" +
                                  paramName + u"'.");
        }
        oParam->paramName(paramName);
        oParam->paramType(type == kParamScalar ? ptScalar : ptVector);
        oParam->ioType(bIsInput ? ioInput : ioOutput);
        oFunc.AddParam(std::move(oParam));
        m_memberNames.insert(std::move(paramName));
        return true;
    });
}

bool clsPDS::ParseFuncPattern(XmlElement element, clsFunction& oFunc) {
    return runStopping(u"ParseFuncPattern", mbTerminateParsing, [&] {
        enterElement(element);
        int16_t position = 1;
        for (const XmlElement dataType : moDOM->selectChildren(element, kDataTypeElement)) {
            if (!ParseDataObjType(dataType, oFunc, position))
                return false;
            addOne(position);
        }
        return true;
    });
}

bool clsPDS::ParseDataObjType(XmlElement element, clsFunction& oFunc, int16_t position) {
    return runStopping(u"ParseDataObjType", mbTerminateParsing, [&] {
        enterElement(element);
        const Text name = oFunc.funcName();
        int16_t index = 0;
        int16_t type = 0;
        bool bIsInput = false;
        if (!GetXMLAttributeInt(element, name, kIndexAttr, index, {}) ||
            !GetXMLAttributeInt(element, name, kTypeAttr, type, {}) ||
            !GetXMLAttributeBool(element, name, kInParameterAttr, bIsInput, {})) {
            return false;
        }
        if (bIsInput) {
            if (position != index) {
                enterAttribute(element, kIndexAttr);
                return rejectFunction(u"'DATATYPE' elements for function '" + name +
                                      u"' do not appear to be in order.");
            }
        } else if (index != 1) {
            enterAttribute(element, kIndexAttr);
            return rejectFunction(u"Function '" + name +
                                  u"' defines a 'DATATYPE' element with an index other than 1.");
        }
        // The k-th DATATYPE describes the k-th parameter whatever its direction; one past the
        // last parameter raises error 9, which ends the import.
        const auto oParam = oFunc.GetParam(position);
        switch (type) {
            case kDataDouble:
                oParam->dataType(daDouble);
                return true;
            case kDataString:
                oParam->dataType(daBstr);
                oFunc.funcIsNumeric(false);
                return true;
            case kDataDate:
                oParam->dataType(daDate);
                oFunc.funcIsNumeric(false);
                return true;
            default:
                enterAttribute(element, kTypeAttr);
                return rejectFunction(
                    u"Function '" + name + u"' defines a 'TYPE' for the 'DATATYPE' of parameter '" +
                    oParam->paramName() + u"' that is not supported by the Vintrel.");
        }
    });
}

}  // namespace kelvarin
