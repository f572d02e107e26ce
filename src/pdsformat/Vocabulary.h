// The element and attribute names of a PDS document, what each element holds, and its coded
// values: the words the reader, the writer and the author's notes share.
#pragma once

#include <cstdint>
#include <span>

#include "automation/Text.h"

namespace kelvarin::pds {

inline constexpr TextView kPackageElement = u"QORPACKAGE";
inline constexpr TextView kObjectElement = u"QOROBJECT";
inline constexpr TextView kFuncDefElement = u"FUNCTIONDEF";
inline constexpr TextView kParamTypeElement = u"PARAMETERTYPE";
inline constexpr TextView kPatternsElement = u"FUNC_PATTERNS";
inline constexpr TextView kPatternElement = u"FUNC_PATTERN";
inline constexpr TextView kDataTypeElement = u"DATATYPE";
inline constexpr TextView kPropertySetElement = u"FUNC_PROPERTYSET";
inline constexpr TextView kPropertyElement = u"FUNC_PROPERTY";

inline constexpr TextView kTypeAttr = u"TYPE";
inline constexpr TextView kNameAttr = u"NAME";
inline constexpr TextView kDescriptionAttr = u"DESCRIPTION";
inline constexpr TextView kATypeAttr = u"A_TYPE";
inline constexpr TextView kIsOrderSigAttr = u"ISORDERSIG";
inline constexpr TextView kInParamCountAttr = u"INPARAMETERCOUNT";
inline constexpr TextView kOutParamCountAttr = u"OUTPARAMETERCOUNT";
inline constexpr TextView kRepeatedParamAttr = u"REPEATEDPARAMETER";
inline constexpr TextView kIndexAttr = u"INDEX";
inline constexpr TextView kInParameterAttr = u"INPARAMETER";
inline constexpr TextView kDefaultAttr = u"DEFAULT";

// Only objects of this TYPE are functions; the comparison is exact.
inline constexpr TextView kFunctionObjectType = u"Function";
inline constexpr TextView kTrue = u"true";
inline constexpr TextView kFalse = u"false";

// FUNCTIONDEF A_TYPE values.
inline constexpr int16_t kATypeTable = 1;
inline constexpr int16_t kATypeSimple = 2;
inline constexpr int16_t kATypeAggregation = 3;
// PARAMETERTYPE TYPE values.
inline constexpr int16_t kParamScalar = 1;
inline constexpr int16_t kParamVector = 2;
// DATATYPE TYPE values.
inline constexpr int16_t kDataDouble = 6;
inline constexpr int16_t kDataString = 9;
inline constexpr int16_t kDataDate = 14;

// One coded value and what it stands for, as an author reads it.
struct CodeMeaning {
    int16_t code;
    const char16_t* meaning;
};
inline constexpr CodeMeaning kATypeCodes[] = {
    {kATypeTable, u"table function"},
    {kATypeSimple, u"simple function"},
    {kATypeAggregation, u"aggregation function"},
};
inline constexpr CodeMeaning kParamTypeCodes[] = {
    {kParamScalar, u"scalar"},
    {kParamVector, u"vector"},
};
inline constexpr CodeMeaning kDataTypeCodes[] = {
    {kDataDouble, u"number"},
    {kDataString, u"string"},
    {kDataDate, u"date"},
};

// What the reader reads of one element: its attributes and its child elements.
struct ElementShape {
    TextView name;
    std::span<const TextView> attributes;
    std::span<const TextView> children;
};

// The shape of the element named `name`; nullptr for a name that is no element of the format
// (the comparison is exact).
const ElementShape* elementShape(TextView name);

}  // namespace kelvarin::pds
