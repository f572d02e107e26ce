// The host dictionary protocol: its keys, value subtypes and the one reader and the writers
// that every layer uses to talk to the host.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "automation/HostDictionary.h"
#include "automation/Text.h"
#include "model/Enumerations.h"

namespace kelvarin {

class clsFunction;

// Base names of the keys. Function-level keys are bare in the single-function form and carry
// the function number i in the multi-function form; parameter and property keys carry j, or
// i "_" j.
namespace keys {
inline constexpr char16_t kFuncName[] = u"FuncName";
inline constexpr char16_t kFuncDesc[] = u"FuncDesc";
inline constexpr char16_t kMode[] = u"Mode";
inline constexpr char16_t kFPType[] = u"FPType";
inline constexpr char16_t kIsOrderSig[] = u"IsOrderSig";
inline constexpr char16_t kRepCnt[] = u"RepCnt";
inline constexpr char16_t kParamCount[] = u"ParamCount";
inline constexpr char16_t kPropCount[] = u"PropCount";
inline constexpr char16_t kParamName[] = u"ParamName";
inline constexpr char16_t kParamType[] = u"ParamType";
inline constexpr char16_t kDataType[] = u"DataType";
inline constexpr char16_t kIOType[] = u"IOType";
inline constexpr char16_t kPropName[] = u"PropName";
inline constexpr char16_t kPropType[] = u"PropType";
inline constexpr char16_t kDefValue[] = u"DefValue";
inline constexpr char16_t kPropDesc[] = u"PropDesc";
inline constexpr char16_t kOperation[] = u"Operation";
inline constexpr char16_t kFuncCount[] = u"FuncCount";
inline constexpr char16_t kLocOfRIncls[] = u"LocOfRIncls";
inline constexpr char16_t kOK[] = u"OK";
}  // namespace keys

// base + n in decimal, never padded ("ParamName" 1 -> "ParamName1").
Text numberedKey(TextView base, int32_t n);
// base + i + "_" + j ("ParamName" 2, 3 -> "ParamName2_3").
Text numberedKey(TextView base, int32_t i, int32_t j);

// The plug-in object type: simple and table functions split by numeric-ness, every other
// mode is an aggregation.
enumFuncObjType funcObjType(enumFuncMode eFuncMode, bool bNumeric);
// The editor's numeric-ness: every parameter, input or output, has the data type daDouble.
bool allParamsDouble(const clsFunction& oFunc);

// Loads the single-function keys into oFunc in the protocol's order, storing each field as it
// is read, so a failure leaves what was loaded before it. Every read key that was missing is
// added with Empty (the dictionary's own rule); values convert under the user's locale.
// Raises the conversion's error (13, 6) or the dictionary's.
void readFunction(HostDictionary& oSD, clsFunction& oFunc);

// Function i of the multi-function form, read as readFunction reads the single-function keys.
void readImportedFunction(HostDictionary& oSD, int16_t i, clsFunction& oFunc);

// Which form the dictionary holds a function in: the single-function form when it has
// "FuncName", the multi-function form when it has "FuncName1" and "ParamCount1" (a host's
// list of other functions' names alone is no function). Reads nothing that adds a key.
enum class DictionaryForm { None, SingleFunction, MultiFunction };
DictionaryForm dictionaryForm(const HostDictionary& oSD);

// "Operation" missing or 0 means a new function is added. Text that is not a number raises 13.
bool readIsAddOperation(HostDictionary& oSD);
// "FuncCount" as a 16-bit integer (missing or empty: 0), and the name under "FuncName" + i.
// Read names one at a time, since every read of a missing key adds it.
int16_t readFuncCount(HostDictionary& oSD);
Text readFuncName(HostDictionary& oSD, int16_t i);

// The editor's OK output: clears oSD and writes oFunc in the single-function form with the
// order check box state iIsOrderSig, the R include folder, and "OK" last. A failure leaves
// what was written so far, never "OK".
void writeEditedFunction(HostDictionary& oSD, const clsFunction& oFunc, int16_t iIsOrderSig);

// The import output: clears oSD and writes every function in the multi-function form (FPType
// from each function's funcIsNumeric), then "FuncCount", the R include folder and "OK". More
// than 32767 functions (error 6) or a null entry (error 91) fail before anything is cleared;
// any later failure leaves what was written so far, never "OK". Each function is let go as soon
// as its keys are written, so that a list handed over whole (moved in) and the dictionary are
// never both in memory in full.
void writeImportedFunctions(HostDictionary& oSD,
                            std::vector<std::shared_ptr<clsFunction>> colFuncs);

}  // namespace kelvarin
