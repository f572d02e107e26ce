// The second version of the entry object's interface: both versions answered by one object, each
// importing through its own vtable slots, and ExportPDS with the host's own dictionary, its
// refusals as one error.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/DispatchDictionary.h"
#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ClassFactory.h"
#include "frontends/com/Kelvarin_h.h"
#include "platform/Services.h"

namespace kelvarin::com {
namespace {

using windows::ComRef;

// The suite has no display: the import's boxes are answered and kept here, and the file dialog
// answers the path it is given.
class Boxes final : public MessageBoxService {
  public:
    // Answers at once and keeps title and text as one string, "title: text", which is the form the
    // expected texts below are written in.
    MsgAnswer show(const MessageBoxRequest& request) override {
        shown.push_back(request.title + u": " + request.text);
        return MsgAnswer::Ok;
    }
    std::vector<Text> shown;
};

class Chooser final : public FileDialogService {
  public:
    // The request is ignored; the answer is whatever path the test has set before the call.
    Text showOpen(const FileOpenRequest&) override { return path; }
    Text path;
};

class WizDlgs2 : public ::testing::Test {
  protected:
    // The entry object comes straight from the class object function, so it needs no registration.
    // The dictionary is the system's own and is looked up by its ProgID.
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
        // The wrapper and host are two views of one dictionary: tests fill and inspect it through
        // the wrapper, and the calls under test get the host pointer.
        dictionary = std::make_unique<windows::DispatchDictionary>(host.get());
    }

    // One function under the editor's keys, with a name and description of the caller's.
    void putFunction(const char16_t* name, const char16_t* description) {
        // ParamCount 2 covers both numbered parameters, x with IOType 0 and y with IOType 1. A
        // test that changes the count has to keep the numbered keys in step.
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
        // The interface takes its arguments by address, so the borrowed pointer needs a variable
        // of its own; host keeps the reference.
        IDispatch* argument = host.get();
        BSTR result = nullptr;
        const HRESULT status = wizard->ExportPDS(&argument, &function, &result);
        // A null BSTR is an empty string by convention and would crash wstring, hence the test.
        // SysFreeString accepts null.
        text = result ? result : L"";
        SysFreeString(result);
        ComRef<IErrorInfo> info;
        // GetErrorInfo hands over the thread's error object and clears it, so it is asked only
        // after a failure. When there is none it returns S_FALSE, and text stays as it was set
        // above.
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
    // Declared after host so that it is destroyed first, while the fixture still holds the
    // dictionary it wraps.
    std::unique_ptr<windows::DispatchDictionary> dictionary;
};

TEST_F(WizDlgs2, OneObjectAnswersBothVersionsAndScriptsSeeTheNewMembers) {
    const ComRef<_clsWizDlgs> first = wizard.query<_clsWizDlgs>(IID__clsWizDlgs);
    ASSERT_TRUE(first);
    // The addresses are compared without asking for IUnknown, so this demands one shared interface
    // pointer, which is more than COM's identity rule asks.
    EXPECT_EQ(static_cast<IUnknown*>(first.get()), static_cast<IUnknown*>(wizard.get()));
    for (const wchar_t* name : {L"DisplayDialog", L"SetHelpFile", L"ExportPDS", L"LoadPDSFile"}) {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        EXPECT_HRESULT_SUCCEEDED(wizard->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) << name;
    }
}

// The members of both versions through their own vtables: LoadPDS where a client of the first
// version finds it, LoadPDSFile in the new slot after the first four, with no file dialog.
TEST_F(WizDlgs2, BothVersionsImportThroughTheirOwnSlots) {
    const auto boxes = std::make_shared<Boxes>();
    const auto chooser = std::make_shared<Chooser>();
    services().messageBox = boxes;
    services().fileDialog = chooser;
    wchar_t folder[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0U);
    const std::wstring package = std::wstring(folder) + L"kelvarin-wizdlgs2.pds";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the import opens it. Both parameters have INDEX 1; INPARAMETER tells the input from
    // the output.
    std::ofstream(package.c_str())
        << "<QORPACKAGE><QOROBJECT TYPE=\"Function\" NAME=\"A\"><FUNCTIONDEF A_TYPE=\"2\" "
           "INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/><PARAMETERTYPE INDEX=\"1\" "
           "NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/><PARAMETERTYPE INDEX=\"1\" NAME=\"y\" "
           "TYPE=\"1\" INPARAMETER=\"false\"/></QOROBJECT></QORPACKAGE>\n";
    const std::wstring missing = std::wstring(folder) + L"kelvarin-no-such.pds";
    const Text summary =
        u"Load PDS results: Number of functions loaded: 1\r\nNumber of functions "
        u"skipped: 0";
    const ComRef<_clsWizDlgs> first = wizard.query<_clsWizDlgs>(IID__clsWizDlgs);
    ASSERT_TRUE(first);
    struct Row {
        const char* name;
        // A reference, not a copy: package and missing outlive the loop.
        const std::wstring& path;
        bool viaDialog;
        bool loads;
    };
    for (const Row& row : {Row{"LoadPDS through _clsWizDlgs", package, true, true},
                           Row{"LoadPDSFile through _clsWizDlgs2", package, false, true},
                           Row{"LoadPDSFile of a missing file", missing, false, false}}) {
        SCOPED_TRACE(row.name);
        // Boxes and keys of the row before would otherwise satisfy this row's checks, above all
        // the OK key.
        boxes->shown.clear();
        dictionary->removeAll();
        IDispatch* oSD = host.get();
        VARIANT result;
        VariantInit(&result);
        if (row.viaDialog) {
            chooser->path = Text(row.path.begin(), row.path.end());
            ASSERT_HRESULT_SUCCEEDED(first->LoadPDS(&oSD, &result));
        } else {
            // With no path in the chooser, LoadPDSFile can find the package only through its own
            // argument.
            chooser->path.clear();
            BSTR path = SysAllocString(row.path.c_str());
            ASSERT_HRESULT_SUCCEEDED(wizard->LoadPDSFile(&oSD, &path, &result));
            SysFreeString(path);
        }
        // The result is Empty whether the load worked or not, and the call succeeds even for the
        // missing file. What tells them apart is the OK key and the text of the box.
        EXPECT_EQ(V_VT(&result), VT_EMPTY);
        EXPECT_EQ(dictionary->exists(Variant(u"OK")), row.loads);
        const Text notFound =
            u"Kelvarin: File '" + Text(row.path.begin(), row.path.end()) + u"' not found.";
        // Comparing the whole list also fails when a second box was shown.
        EXPECT_EQ(boxes->shown, std::vector<Text>{row.loads ? summary : notFound});
    }
    DeleteFileW(package.c_str());
}

TEST_F(WizDlgs2, ExportPDSGivesThePackageTextAndOnlyReadsTheDictionary) {
    putFunction(u"Smooth", u"a running mean");
    // Reading a missing key adds it to this dictionary, so an export that read an absent key
    // without asking first would raise the count.
    const int32_t before = dictionary->count();
    std::wstring text;
    ASSERT_HRESULT_SUCCEEDED(exportPDS(0, text)) << std::string(text.begin(), text.end());
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind(L"<?xml", 0), 0U) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"Smooth"), std::wstring::npos);
    EXPECT_EQ(dictionary->count(), before);
}

TEST_F(WizDlgs2, ARefusalIsOneErrorListingEachRefusedFunction) {
    putFunction(u"a b", u"has a blank");
    std::wstring text;
    // 0x800A is the high half Visual Basic gives its errors and the low half is the number: 5,
    // invalid procedure call or argument.
    EXPECT_EQ(exportPDS(0, text), static_cast<HRESULT>(0x800A0005));
    EXPECT_EQ(text.rfind(L"function 1 ('a b'): ", 0), 0U) << std::string(text.begin(), text.end());
    EXPECT_EQ(dictionary->item(u"FuncName"), Variant(u"a b")) << "the dictionary is untouched";

    // The refused function "a b" is still in the dictionary, yet the text is only about the
    // number, so the number is judged before the functions.
    EXPECT_EQ(exportPDS(-1, text), static_cast<HRESULT>(0x800A0005));
    EXPECT_EQ(text, L"There is no function -1: functions count from 1.");
}

TEST_F(WizDlgs2, ExportPDSWithoutADictionaryIsObjectNotSet) {
    // The address passed is valid and only the dictionary behind it is null. The low half 0x5B of
    // the expected status is 91, object variable not set.
    IDispatch* none = nullptr;
    short all = 0;
    BSTR result = nullptr;
    EXPECT_EQ(wizard->ExportPDS(&none, &all, &result), static_cast<HRESULT>(0x800A005B));
    EXPECT_EQ(result, nullptr);
}

}  // namespace
}  // namespace kelvarin::com
