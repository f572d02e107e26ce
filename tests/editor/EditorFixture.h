// Shared set-up of the editor's tests: fakes, a headless modal host, a fresh component state,
// a host dictionary as goSD, and a way to open the editor on it and drive it like a person.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "automation/Dictionary.h"
#include "component/ComponentState.h"
#include "component/KeyScheme.h"
#include "editor/frmFuncDlg.h"
#include "model/Enumerations.h"
#include "model/InitGlobals.h"
#include "model/ModelState.h"
#include "tests/support/Fakes.h"
#include "ui/HeadlessModalHost.h"
#include "ui/ModalHost.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::test {

struct ParamRow {
    Text name;
    enumParamType type = ptScalar;
    enumDataType dataType = daDouble;
    enumIOType ioType = ioInput;
};

struct PropRow {
    Text name;
    enumPropType type = prLong;
    Text defValue;
    Text desc;
};

// What a host puts into the single-function keys before it opens the editor.
struct FuncRow {
    Text name = u"MyFunc";
    Text desc = u"My function";
    enumFuncMode mode = fmTable;
    int16_t isOrderSig = 0;
    int16_t repCnt = 0;
    std::vector<ParamRow> params;
    std::vector<PropRow> props;
};

// Writes funcData with the subtypes a host uses; "Operation" is left to the test.
inline void putFunction(HostDictionary& oSD, const FuncRow& funcData) {
    oSD.setItem(Text(keys::kFuncName), funcData.name);
    oSD.setItem(Text(keys::kFuncDesc), funcData.desc);
    oSD.setItem(Text(keys::kMode), static_cast<int32_t>(funcData.mode));
    oSD.setItem(Text(keys::kIsOrderSig), funcData.isOrderSig);
    oSD.setItem(Text(keys::kRepCnt), funcData.repCnt);
    oSD.setItem(Text(keys::kParamCount), static_cast<int16_t>(funcData.params.size()));
    for (std::size_t j = 0; j < funcData.params.size(); ++j) {
        const auto n = static_cast<int32_t>(j + 1);
        const ParamRow& p = funcData.params[j];
        oSD.setItem(numberedKey(keys::kParamName, n), p.name);
        oSD.setItem(numberedKey(keys::kParamType, n), static_cast<int32_t>(p.type));
        oSD.setItem(numberedKey(keys::kDataType, n), static_cast<int32_t>(p.dataType));
        oSD.setItem(numberedKey(keys::kIOType, n), static_cast<int32_t>(p.ioType));
    }
    oSD.setItem(Text(keys::kPropCount), static_cast<int16_t>(funcData.props.size()));
    for (std::size_t j = 0; j < funcData.props.size(); ++j) {
        const auto n = static_cast<int32_t>(j + 1);
        const PropRow& p = funcData.props[j];
        oSD.setItem(numberedKey(keys::kPropName, n), p.name);
        oSD.setItem(numberedKey(keys::kPropType, n), static_cast<int32_t>(p.type));
        oSD.setItem(numberedKey(keys::kDefValue, n), p.defValue);
        oSD.setItem(numberedKey(keys::kPropDesc, n), p.desc);
    }
}

// A function that passes every check of OK: one scalar numeric input, one scalar output.
inline FuncRow validFunction() {
    FuncRow funcData;
    funcData.params = {{u"x", ptScalar, daDouble, ioInput}, {u"y", ptScalar, daDouble, ioOutput}};
    return funcData;
}

// One entry as "key=subtype:value", so a comparison shows order, subtypes and values at once.
inline std::string describeEntry(const Variant& key, const Variant& value) {
    std::string text = toUtf8(key.bstr()) + "=" + varTypeName(value.type()) + ":";
    switch (value.type()) {
        case VarType::I2:
            return text + std::to_string(value.i2());
        case VarType::I4:
            return text + std::to_string(value.i4());
        case VarType::BStr:
            return text + toUtf8(value.bstr());
        default:
            return text;
    }
}

// Every entry of the dictionary in order (every key the editor uses is text).
inline std::vector<std::string> entries(const HostDictionary& oSD) {
    const std::vector<Variant> keys = oSD.keys();
    const std::vector<Variant> items = oSD.items();
    std::vector<std::string> result;
    for (std::size_t i = 0; i < keys.size(); ++i)
        result.push_back(describeEntry(keys[i], items[i]));
    return result;
}

class EditorTest : public ::testing::Test {
  protected:
    using Script = ui::HeadlessModalHost::Script;

    EditorTest() {
        InitGlobals();
        ui::installModalHost(host);
    }

    // Stores sd as goSD, opens the editor modally and runs script on the shown form; returns
    // once the editor has closed (the host closes it by its close box if the script did not).
    void runDialog(Script script) {
        host->enqueue(std::move(script));
        goSD(sd);
        ShowFuncDlgModal();
    }
    // The same, for a host that lists the function funcData in its single-function keys.
    void runDialog(const FuncRow& funcData, Script script) {
        putFunction(*sd, funcData);
        runDialog(std::move(script));
    }

    // The editor of this thread; its controls keep their state after it closed.
    static frmFuncDlg& dlg() { return FuncDlg(); }
    std::vector<MessageShown> shown() const { return fakes.transcript->messages(); }

    FakeServices fakes;
    std::shared_ptr<Dictionary> sd = std::make_shared<Dictionary>();
    std::shared_ptr<ui::HeadlessModalHost> host = std::make_shared<ui::HeadlessModalHost>();

  private:
};

// A message box with an OK button only and no icon, as ShowErrorMessage and error reports show.
inline MessageShown okBox(Text title, Text text) {
    return {std::move(title), std::move(text), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok};
}

}  // namespace kelvarin::test
