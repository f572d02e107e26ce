// The second version of the entry object's interface: both versions answered by one object, and
// ExportPDS through the vtable with the host's own dictionary, its refusals as one error.
#include <gtest/gtest.h>

#include <string>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/DispatchDictionary.h"
#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ClassFactory.h"
#include "frontends/com/Kelvarin_h.h"

namespace kelvarin::com {
namespace {

using windows::ComRef;

class WizDlgs2 : public ::testing::Test {
  protected:
    void SetUp() override {
        ComRef<IClassFactory> factory;
        ASSERT_HRESULT_SUCCEEDED(
            classObjectFor(CLSID_clsWizDlgs, IID_IClassFactory, factory.outVoid()));
        ASSERT_HRESULT_SUCCEEDED(
            factory->CreateInstance(nullptr, IID__clsWizDlgs2, wizard.outVoid()));
        CLSID dictionaryClass{};
        ASSERT_HRESULT_SUCCEEDED(CLSIDFromProgID(L"Scripting.Dictionary", &dictionaryClass));
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(dictionaryClass, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_IDispatch, host.outVoid()));
        dictionary = std::make_unique<windows::DispatchDictionary>(host.get());
    }

    // One function under the editor's keys, with a name and description of the caller's.
    void putFunction(const char16_t* name, const char16_t* description) {
        dictionary->setItem(u"FuncName", Text(name));
        dictionary->setItem(u"FuncDesc", Text(description));
        dictionary->setItem(u"Mode", int32_t{0});
        dictionary->setItem(u"ParamCount", int16_t{2});
        dictionary->setItem(u"ParamName1", u"x");
        dictionary->setItem(u"IOType1", int32_t{0});
        dictionary->setItem(u"ParamName2", u"y");
        dictionary->setItem(u"IOType2", int32_t{1});
        dictionary->setItem(u"PropCount", int16_t{0});
    }

    // ExportPDS as an early-bound caller makes it; the text, or the error's description.
    HRESULT exportPDS(short function, std::wstring& text) {
        IDispatch* argument = host.get();
        BSTR result = nullptr;
        const HRESULT status = wizard->ExportPDS(&argument, &function, &result);
        text = result ? result : L"";
        SysFreeString(result);
        ComRef<IErrorInfo> info;
        if (FAILED(status) && GetErrorInfo(0, info.out()) == S_OK) {
            BSTR description = nullptr;
            info->GetDescription(&description);
            text = description ? description : L"";
            SysFreeString(description);
        }
        return status;
    }

    ComRef<_clsWizDlgs2> wizard;
    ComRef<IDispatch> host;
    std::unique_ptr<windows::DispatchDictionary> dictionary;
};

TEST_F(WizDlgs2, OneObjectAnswersBothVersionsAndScriptsSeeTheNewMembers) {
    const ComRef<_clsWizDlgs> first = wizard.query<_clsWizDlgs>(IID__clsWizDlgs);
    ASSERT_TRUE(first);
    EXPECT_EQ(static_cast<IUnknown*>(first.get()), static_cast<IUnknown*>(wizard.get()));
    for (const wchar_t* name : {L"DisplayDialog", L"SetHelpFile", L"ExportPDS", L"LoadPDSFile"}) {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        EXPECT_HRESULT_SUCCEEDED(wizard->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) << name;
    }
}

TEST_F(WizDlgs2, ExportPDSGivesThePackageTextAndOnlyReadsTheDictionary) {
    putFunction(u"Smooth", u"a running mean");
    const int32_t before = dictionary->count();
    std::wstring text;
    ASSERT_HRESULT_SUCCEEDED(exportPDS(0, text)) << std::string(text.begin(), text.end());
    EXPECT_EQ(text.rfind(L"<?xml", 0), 0U) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"Smooth"), std::wstring::npos);
    EXPECT_EQ(dictionary->count(), before);
}

TEST_F(WizDlgs2, ARefusalIsOneErrorListingEachRefusedFunction) {
    putFunction(u"a b", u"has a blank");
    std::wstring text;
    EXPECT_EQ(exportPDS(0, text), static_cast<HRESULT>(0x800A0005));
    EXPECT_EQ(text.rfind(L"function 1 ('a b'): ", 0), 0U) << std::string(text.begin(), text.end());
    EXPECT_EQ(dictionary->item(u"FuncName"), Variant(u"a b")) << "the dictionary is untouched";

    EXPECT_EQ(exportPDS(-1, text), static_cast<HRESULT>(0x800A0005));
    EXPECT_EQ(text, L"There is no function -1: functions count from 1.");
}

TEST_F(WizDlgs2, ExportPDSWithoutADictionaryIsObjectNotSet) {
    IDispatch* none = nullptr;
    short all = 0;
    BSTR result = nullptr;
    EXPECT_EQ(wizard->ExportPDS(&none, &all, &result), static_cast<HRESULT>(0x800A005B));
    EXPECT_EQ(result, nullptr);
}

}  // namespace
}  // namespace kelvarin::com
