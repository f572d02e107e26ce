// One function definition: its information, options and ordered parameter and property lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "automation/Text.h"
#include "model/Enumerations.h"
#include "model/clsParameter.h"
#include "model/clsProperty.h"

namespace kelvarin {

// A new object holds the creation values only (empty lists, funcIsNumeric true, isRFunc false,
// counters 0); loading the current function from the host dictionary is the component's
// NewFunction(), through which every function is made.
//
// Lists hold the very objects their callers hold: GetParam/GetProp return the stored object,
// and changing it changes the function. Every member taking a position raises error 9 unless
// 1 <= index <= count. Members are in interface slot order.
class clsFunction {
  public:
    const Text& funcName() const { return m_funcName; }
    void funcName(Text sFuncName) { m_funcName = std::move(sFuncName); }
    const Text& funcDesc() const { return m_funcDesc; }
    void funcDesc(Text sFuncDesc) { m_funcDesc = std::move(sFuncDesc); }
    enumFuncMode funcMode() const { return m_funcMode; }
    void funcMode(enumFuncMode eFuncMode) { m_funcMode = eFuncMode; }
    int16_t repCnt() const { return m_repCnt; }
    void repCnt(int16_t iRepCnt) { m_repCnt = iRepCnt; }
    int16_t isOrderSig() const { return m_isOrderSig; }
    void isOrderSig(int16_t iIsOrderSig) { m_isOrderSig = iIsOrderSig; }
    bool isRFunc() const { return m_isRFunc; }
    void isRFunc(bool bRFunc) { m_isRFunc = bRFunc; }
    // Counts raise error 6 should a list ever outgrow 16 bits.
    int16_t paramCnt() const;
    int16_t propCnt() const;
    // The list keeps the item, so the name lives as long as the item stays in it.
    const Text& paramName(int16_t index) const;
    const Text& propName(int16_t index) const;
    // 1, 2, 3, ... on successive reads, from 0 for every new object whatever was loaded; error 6
    // (counter unchanged) past 32767.
    int16_t nextParamIndex();
    int16_t nextPropIndex();
    bool funcIsNumeric() const { return m_funcIsNumeric; }
    void funcIsNumeric(bool bNumeric) { m_funcIsNumeric = bNumeric; }
    // Room for this many parameters (properties) in all, for a reader that knows how many it
    // will add; a hint only.
    void reserveParams(std::size_t count) { m_colParams.reserve(count); }
    void reserveProps(std::size_t count) { m_colProps.reserve(count); }
    // A null object raises error 91 and leaves the list unchanged.
    void AddParam(std::shared_ptr<clsParameter> oPaObj);
    // Lowest position of the reserved "RScriptFile" property, 0 when there is none.
    int16_t GetRScriptPropIndex() const;
    // oPaObj takes position index; the element there and all after it move up one.
    void AddParamBefore(std::shared_ptr<clsParameter> oPaObj, int16_t index);
    // oPaObj takes position index + 1.
    void AddParamAfter(std::shared_ptr<clsParameter> oPaObj, int16_t index);
    void DelParam(int16_t index);
    // Appending the reserved property sets isRFunc; the other property list operations never
    // change it (moving the reserved property keeps it, deleting it leaves it set).
    void AddProp(std::shared_ptr<clsProperty> oPrObj);
    void AddPropBefore(std::shared_ptr<clsProperty> oPrObj, int16_t index);
    void AddPropAfter(std::shared_ptr<clsProperty> oPrObj, int16_t index);
    void DelProp(int16_t index);
    std::shared_ptr<clsParameter> GetParam(int16_t index) const;
    std::shared_ptr<clsProperty> GetProp(int16_t index) const;
    // The same objects by reference, for readers that keep none of them.
    const clsParameter& param(int16_t index) const;
    clsParameter& param(int16_t index);
    const clsProperty& prop(int16_t index) const;
    // Whether name equals (exactly) another parameter's or property's name; the two share one
    // name space. Skips the parameter (bIsParam) or property at index; 0 skips nothing. With
    // bDispErr, shows message 12 or 13 titled "Error in NameConflict". No handler of its own.
    bool NameConflict(const Text& name, int16_t index, bool bIsParam, bool bDispErr) const;
    bool IsRScriptProp(int16_t iIndex) const;
    // NameIsValid for every parameter name, then every property name; false at the first
    // invalid one. Unexpected errors are reported as "Error in NamesAreValid(clsFunction)"
    // and give false. bTerminateParsing is only ever set, never cleared; may be null.
    bool NamesAreValid(bool bParsingPDS, bool* bTerminateParsing = nullptr);

  private:
    Text m_funcName;
    Text m_funcDesc;
    enumFuncMode m_funcMode = fmSimple;
    bool m_funcIsNumeric = true;
    int16_t m_repCnt = 0;
    int16_t m_isOrderSig = 0;
    bool m_isRFunc = false;
    std::vector<std::shared_ptr<clsParameter>> m_colParams;
    std::vector<std::shared_ptr<clsProperty>> m_colProps;
    int16_t m_iLastParamIndex = 0;
    int16_t m_iLastPropIndex = 0;
};

}  // namespace kelvarin
