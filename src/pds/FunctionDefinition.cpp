// A function object's FUNCTIONDEF, its PARAMETERTYPE elements and the DATATYPE elements of its
// FUNC_PATTERN: each routine reads its attributes, checks them in order and fills the function.
#include "pds/Count16.h"
#include "pds/StopOnError.h"
#include "pds/clsPDS.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Rules.h"
#include "pdsformat/Vocabulary.h"

namespace kelvarin {

using namespace pds;

// Fills a function object from its definition elements. ParseFuncDef stores the mode and hands the
// declared counts back to its caller, ParseParamType appends one parameter per element, and
// ParseFuncPattern passes each DATATYPE to ParseDataObjType, which completes a parameter already
// in the list. Parameters must therefore be read before the pattern. Each routine reads its
// attributes into variables first and changes the function only after its checks; before a
// refusal, the source line is moved to the attribute at fault.
bool clsPDS::ParseFuncDef(XmlElement element, clsFunction& oFunc, int16_t& declaredInputs,
                          int16_t& declaredOutputs) {
    return runStopping(u"ParseFuncDef", mbTerminateParsing, [&] {
        enterElement(element);
        const Text& name = oFunc.funcName();
        int16_t aType = 0;
        bool bOrderSig = false;
        int16_t repeated = 0;
        // The chain stops at the first attribute that cannot be read, so the order here decides
        // which one ends the routine.
        if (!GetXMLAttributeInt(element, name, kATypeAttr, aType, {}) ||
            !GetXMLAttributeBool(element, name, kIsOrderSigAttr, bOrderSig, kFalse) ||
            !GetXMLAttributeInt(element, name, kInParamCountAttr, declaredInputs, u"0") ||
            !GetXMLAttributeInt(element, name, kOutParamCountAttr, declaredOutputs, u"0") ||
            !GetXMLAttributeInt(element, name, kRepeatedParamAttr, repeated, u"0")) {
            return false;
        }
        // The mode is settled before the repeated-parameter rule because that rule depends on
        // whether the function is an aggregation.
        const std::optional<enumFuncMode> mode = funcModeOfAType(aType);
        if (!mode) {
            enterAttribute(element, kATypeAttr);
            return rejectFunction(messageText(Message::kUnsupportedAType, {name}));
        }
        // Works with the declared number of inputs, since no PARAMETERTYPE has been read at this
        // point. The actual number is compared with the declared one later, in ParseQORObject.
        if (const auto fault =
                repeatedParameterFault(repeated, declaredInputs, *mode == fmAggregation)) {
            enterAttribute(element, kRepeatedParamAttr);
            return rejectFunction(
                messageText(*fault, {name, decimalText(repeated), decimalText(declaredInputs)}));
        }
        // Reached only when every check has passed, so a refused definition leaves the function's
        // mode, order flag and repeat count untouched.
        oFunc.funcMode(*mode);
        oFunc.isOrderSig(bOrderSig ? 1 : 0);
        oFunc.repCnt(repeated);
        return true;
    });
}

bool clsPDS::ParseParamType(XmlElement element, clsFunction& oFunc, bool& bIsInput) {
    return runStopping(u"ParseParamType", mbTerminateParsing, [&] {
        enterElement(element);
        auto oParam = std::make_shared<clsParameter>();
        const Text& name = oFunc.funcName();
        int16_t index = 0;
        Text paramName;
        int16_t type = 0;
        // bIsInput belongs to the caller, which uses it after the return to choose the counter to
        // raise.
        if (!GetXMLAttributeInt(element, name, kIndexAttr, index, {}) ||
            !GetXMLAttribute(element, kNameAttr, paramName, {}) ||
            !GetXMLAttributeInt(element, name, kTypeAttr, type, {}) ||
            !GetXMLAttributeBool(element, name, kInParameterAttr, bIsInput, {})) {
            return false;
        }
        // The set holds the names of this function's members so far. Properties are checked
        // against the same set later, which gives both kinds one name space.
        if (m_memberNames.contains(paramName)) {
            enterAttribute(element, kNameAttr);
            return rejectFunction(messageText(Message::kParamNameConflict, {name, paramName}));
        }
        // An input carries its place among all parameters, outputs included.
        if (index != expectedIndex(bIsInput, oFunc.paramCnt() + 1)) {
            enterAttribute(element, kIndexAttr);
            // paramCnt() does not yet include this element: an input read third meets a count of 2
            // and must carry 3.
            return rejectFunction(
                bIsInput ? messageText(Message::kParamTypesOutOfOrder, {name})
                         : messageText(Message::kOutputIndexNotOne, {name, paramName}));
        }
        const std::optional<enumParamType> paramType = paramTypeOfCode(type);
        if (!paramType) {
            enterAttribute(element, kTypeAttr);
            return rejectFunction(messageText(Message::kUnsupportedParamType, {name, paramName}));
        }
        // The name moves into the parameter only here, because the refusals above still quote the
        // local text.
        oParam->paramName(std::move(paramName));
        oParam->paramType(*paramType);
        oParam->ioType(bIsInput ? ioInput : ioOutput);
        // AddParam takes over the pointer but the object stays where it is, so this reference
        // still reaches the name after oParam has been emptied. The name joins the set only once
        // the parameter is in the list.
        const clsParameter& added = *oParam;
        oFunc.AddParam(std::move(oParam));
        m_memberNames.insert(added.paramName());
        return true;
    });
}

bool clsPDS::ParseFuncPattern(XmlElement element, clsFunction& oFunc) {
    return runStopping(u"ParseFuncPattern", mbTerminateParsing, [&] {
        enterElement(element);
        // Starts at 1 because it is also the position handed to oFunc.param(), which is 1-based.
        int16_t position = 1;
        for (const XmlElement dataType : moDOM->selectChildren(element, kDataTypeElement)) {
            if (!ParseDataObjType(dataType, oFunc, position))
                return false;
            addOne(position);
        }
        // Fewer DATATYPE elements than parameters is no fault here: the parameters left over keep
        // daDouble, the value a new clsParameter starts with.
        return true;
    });
}

bool clsPDS::ParseDataObjType(XmlElement element, clsFunction& oFunc, int16_t position) {
    return runStopping(u"ParseDataObjType", mbTerminateParsing, [&] {
        enterElement(element);
        const Text& name = oFunc.funcName();
        int16_t index = 0;
        int16_t type = 0;
        bool bIsInput = false;
        if (!GetXMLAttributeInt(element, name, kIndexAttr, index, {}) ||
            !GetXMLAttributeInt(element, name, kTypeAttr, type, {}) ||
            !GetXMLAttributeBool(element, name, kInParameterAttr, bIsInput, {})) {
            return false;
        }
        // Compared with the place in the pattern rather than with paramCnt(), which already counts
        // all parameters by now. For the second DATATYPE, position is 2 even when the function has
        // five parameters.
        if (index != expectedIndex(bIsInput, position)) {
            enterAttribute(element, kIndexAttr);
            return rejectFunction(messageText(
                bIsInput ? Message::kDataTypesOutOfOrder : Message::kDataTypeIndexNotOne, {name}));
        }
        // The k-th DATATYPE describes the k-th parameter whatever its direction; one past the
        // last parameter raises error 9, which ends the import.
        clsParameter& oParam = oFunc.param(position);
        const std::optional<enumDataType> dataType = dataTypeOfCode(type);
        if (!dataType) {
            enterAttribute(element, kTypeAttr);
            return rejectFunction(
                messageText(Message::kUnsupportedDataType, {name, oParam.paramName()}));
        }
        oParam.dataType(*dataType);
        // A new function starts as numeric and nothing here sets it back to true, so a single type
        // other than daDouble decides for the whole function, whatever follows.
        if (*dataType != daDouble)
            oFunc.funcIsNumeric(false);
        return true;
    });
}

}  // namespace kelvarin
