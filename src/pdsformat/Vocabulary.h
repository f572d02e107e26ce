// The element and attribute names of a PDS document, what each element holds, and its coded
// values: the words the reader, the writer and the author's notes share.
#pragma once

#include <cstdint>
#include <span>

#include "automation/Text.h"

namespace kelvarin::pds {

inline constexpr char16_t kPackageElement[] = u"QORPACKAGE";
inline constexpr char16_t kObjectElement[] = u"QOROBJECT";
inline constexpr char16_t kFuncDefElement[] = u"FUNCTIONDEF";
inline constexpr char16_t kParamTypeElement[] = u"PARAMETERTYPE";
inline constexpr char16_t kPatternsElement[] = u"FUNC_PATTERNS";
inline constexpr char16_t kPatternElement[] = u"FUNC_PATTERN";
inline constexpr char16_t kDataTypeElement[] = u"DATATYPE";
inline constexpr char16_t kPropertySetElement[] = u"FUNC_PROPERTYSET";
inline constexpr char16_t kPropertyElement[] = u"FUNC_PROPERTY";

inline constexpr char16_t kTypeAttr[] = u"TYPE";
inline constexpr char16_t kNameAttr[] = u"NAME";
inline constexpr char16_t kDescriptionAttr[] = u"DESCRIPTION";
inline constexpr char16_t kATypeAttr[] = u"A_TYPE";
inline constexpr char16_t kIsOrderSigAttr[] = u"ISORDERSIG";
inline constexpr char16_t kInParamCountAttr[] = u"INPARAMETERCOUNT";
inline constexpr char16_t kOutParamCountAttr[] = u"OUTPARAMETERCOUNT";
inline constexpr char16_t kRepeatedParamAttr[] = u"REPEATEDPARAMETER";
inline constexpr char16_t kIndexAttr[] = u"INDEX";
inline constexpr char16_t kInParameterAttr[] = u"INPARAMETER";
inline constexpr char16_t kDefaultAttr[] = u"DEFAULT";

// Only objects of this TYPE are functions; the comparison is exact.
inline constexpr char16_t kFunctionObjectType[] = u"Function";
inline constexpr char16_t kTrue[] = u"true";
inline constexpr char16_t kFalse[] = u"false";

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
    const char16_t* name;
    std::span<const char16_t* const> attributes;
    std::span<const char16_t* const> children;
};

// The shape of the element named `name`; nullptr for a name that is no element of the format
// (the comparison is exact).
const ElementShape* elementShape(TextView name);

}  // namespace kelvarin::pds
