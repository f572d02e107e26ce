// The COM server's boundary in process: arguments by reference, errors as HRESULTs with their
// error information, list identity, and the thread session's ownership of the host's dictionary.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "adapters/windows/VariantConversion.h"
#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ClassFactory.h"
#include "frontends/com/ComErrors.h"
#include "frontends/com/ComModule.h"
#include "frontends/com/CoreWrappers.h"
#include "frontends/com/FunctionObject.h"
#include "frontends/com/Kelvarin_h.h"

namespace kelvarin::com {
namespace {

IDispatch* create(REFCLSID clsid) {
    IClassFactory* factory = nullptr;
    EXPECT_HRESULT_SUCCEEDED(
        classObjectFor(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
    IDispatch* object = nullptr;
    if (factory) {
        EXPECT_HRESULT_SUCCEEDED(
            factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object)));
        factory->Release();
    }
    return object;
}

DISPID idOf(IDispatch* object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_HRESULT_SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) << name;
    return id;
}

// A put with one argument, as a script host passes a variable: a reference to its VARIANT.
HRESULT putByReference(IDispatch* object, const wchar_t* name, VARIANT& variable,
                       UINT* argError = nullptr) {
    VARIANT reference;
    V_VT(&reference) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&reference) = &variable;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{&reference, &put, 1, 1};
    UINT unused = 0;
    return object->Invoke(idOf(object, name), IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr,
                          nullptr, argError ? argError : &unused);
}

Variant get(IDispatch* object, const wchar_t* name, EXCEPINFO* exception = nullptr,
            HRESULT* status = nullptr) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    windows::OwnedVariant result;
    EXCEPINFO ignored{};
    const HRESULT s =
        object->Invoke(idOf(object, name), IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                       &none, &result, exception ? exception : &ignored, nullptr);
    if (status)
        *status = s;
    if (!exception) {
        SysFreeString(ignored.bstrDescription);
        SysFreeString(ignored.bstrSource);
        SysFreeString(ignored.bstrHelpFile);
    }
    return SUCCEEDED(s) ? windows::fromVariant(result.get()) : Variant();
}

// The description the thread's error information holds, empty when it holds none.
Text errorInfoDescription() {
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return {};
    BSTR description = nullptr;
    info->GetDescription(&description);
    Text text = windows::fromBstr(description);
    SysFreeString(description);
    info->Release();
    return text;
}

TEST(ComServer, EveryEntryPointFailsThroughOneBoundary) {
    struct Row {
        const char* name;
        std::function<HRESULT()> body;
        HRESULT status;
        const char16_t* description;  // what the caller's error information says
    };
    const Row rows[] = {
        {"a result passes", [] { return S_FALSE; }, S_FALSE, u""},
        {"an automation error is its number",
         []() -> HRESULT { throw AutomationError::standard(err::kSubscriptOutOfRange); },
         static_cast<HRESULT>(0x800A0009), u"Subscript out of range"},
        {"an HRESULT raised stays itself",
         []() -> HRESULT { throw AutomationError(TYPE_E_CANTLOADLIBRARY, u"No library"); },
         TYPE_E_CANTLOADLIBRARY, u"No library"},
        {"any other exception is an internal error, not out of memory",
         []() -> HRESULT { throw std::runtime_error("broken"); }, static_cast<HRESULT>(0x800A0033),
         u"Internal error: broken"},
        {"only bad_alloc is out of memory", []() -> HRESULT { throw std::bad_alloc(); },
         E_OUTOFMEMORY, u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A stale description from an earlier failure must not be read beside this one.
        atBoundary(IID_NULL, [] { throw AutomationError::standard(err::kOverflow); });
        EXPECT_EQ(atBoundary(IID_NULL, row.body), row.status);
        if (FAILED(row.status)) {
            EXPECT_EQ(errorInfoDescription(), Text(row.description));
        }

        EXCEPINFO exception{};
        const HRESULT dispatched = atDispatchBoundary(IID_NULL, &exception, row.body);
        if (SUCCEEDED(row.status) || row.status == E_OUTOFMEMORY) {
            EXPECT_EQ(dispatched, row.status);
        } else {
            EXPECT_EQ(dispatched, DISP_E_EXCEPTION);
            EXPECT_EQ(exception.scode, row.status);
            EXPECT_EQ(windows::fromBstr(exception.bstrDescription), Text(row.description));
        }
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrHelpFile);
    }
}

TEST(ComServer, ArgumentsByReferenceAreCoercedAndWrittenBackInTheParametersType) {
    IDispatch* parameter = create(CLSID_clsParameter);
    ASSERT_TRUE(parameter);
    VARIANT variable;
    V_VT(&variable) = VT_I4;
    V_I4(&variable) = 42;
    ASSERT_HRESULT_SUCCEEDED(putByReference(parameter, L"paramName", variable));
    EXPECT_EQ(get(parameter, L"paramName"), Variant(u"42"));
    EXPECT_EQ(V_VT(&variable), VT_BSTR) << "the variable now holds the parameter's type";
    VariantClear(&variable);

    V_VT(&variable) = VT_BSTR;
    V_BSTR(&variable) = SysAllocString(L"1");
    ASSERT_HRESULT_SUCCEEDED(putByReference(parameter, L"paramType", variable));
    EXPECT_EQ(get(parameter, L"paramType"), Variant(int32_t{1}));
    VariantClear(&variable);

    V_VT(&variable) = VT_BSTR;
    V_BSTR(&variable) = SysAllocString(L"many");
    UINT argError = 99;
    EXPECT_EQ(putByReference(parameter, L"paramType", variable, &argError), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argError, 0U);
    EXPECT_EQ(V_VT(&variable), VT_BSTR) << "a refused argument is left as it was";
    EXPECT_EQ(get(parameter, L"paramType"), Variant(int32_t{1}));
    VariantClear(&variable);
    parameter->Release();
}

TEST(ComServer, AnErrorLeavesAsItsNumberWithItsDescription) {
    IDispatch* parameter = create(CLSID_clsParameter);
    ASSERT_TRUE(parameter);
    VARIANT outside;
    V_VT(&outside) = VT_I4;
    V_I4(&outside) = 5;
    ASSERT_HRESULT_SUCCEEDED(putByReference(parameter, L"ioType", outside));
    EXCEPINFO exception{};
    HRESULT status = S_OK;
    get(parameter, L"IOTypeStr", &exception, &status);
    EXPECT_EQ(status, DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, static_cast<HRESULT>(0x800A0009));
    EXPECT_EQ(windows::fromBstr(exception.bstrDescription), u"Subscript out of range");
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrHelpFile);

    // Early bound: the HRESULT itself, and the error information beside it.
    _clsParameter* typed = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        parameter->QueryInterface(IID__clsParameter, reinterpret_cast<void**>(&typed)));
    BSTR text = nullptr;
    EXPECT_EQ(typed->IOTypeStr(&text), static_cast<HRESULT>(0x800A0009));
    EXPECT_EQ(text, nullptr);
    IErrorInfo* info = nullptr;
    ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
    BSTR description = nullptr;
    info->GetDescription(&description);
    EXPECT_EQ(windows::fromBstr(description), u"Subscript out of range");
    SysFreeString(description);
    info->Release();
    typed->Release();
    parameter->Release();
}

TEST(ComServer, AListHandsOutTheObjectsItHolds) {
    IDispatch* dispatch = create(CLSID_clsParameter);
    ASSERT_TRUE(dispatch);
    _clsParameter* parameter = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        dispatch->QueryInterface(IID__clsParameter, reinterpret_cast<void**>(&parameter)));
    dispatch->Release();
    // Made empty here: through its class a function reads the stored dictionary, and there is
    // none on this thread.
    _clsFunction* function = wrapperFor<FunctionObject>(std::make_shared<clsFunction>()).detach();
    ASSERT_HRESULT_SUCCEEDED(function->AddParam(&parameter));
    short index = 1;
    _clsParameter* held = nullptr;
    ASSERT_HRESULT_SUCCEEDED(function->GetParam(&index, &held));
    EXPECT_EQ(held, parameter) << "the very object the caller added";
    BSTR name = SysAllocString(L"renamed");
    ASSERT_HRESULT_SUCCEEDED(held->put_paramName(&name));
    SysFreeString(name);
    BSTR seen = nullptr;
    ASSERT_HRESULT_SUCCEEDED(function->get_paramName(&index, &seen));
    EXPECT_EQ(windows::fromBstr(seen), u"renamed");
    SysFreeString(seen);
    held->Release();
    parameter->Release();
    // The list still holds the core parameter: asked again, it gets a COM object again.
    ASSERT_HRESULT_SUCCEEDED(function->GetParam(&index, &held));
    ASSERT_TRUE(held);
    held->Release();
    function->Release();
}

// An IDispatch that only counts its references: the host's dictionary as far as ownership goes.
class CountedDispatch final : public IDispatch {
  public:
    ULONG references = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid != IID_IUnknown && iid != IID_IDispatch) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }
};

TEST(ComServer, TheThreadsLastObjectReleasesTheStoredDictionaryOnThisThread) {
    CountedDispatch host;
    IDispatch* wizard = create(CLSID_clsWizDlgs);
    ASSERT_TRUE(wizard);
    _clsWizDlgs* typed = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        wizard->QueryInterface(IID__clsWizDlgs, reinterpret_cast<void**>(&typed)));
    wizard->Release();
    IDispatch* argument = &host;
    VARIANT result;
    VariantInit(&result);
    // The suites run without a display, so the editor's window cannot be created: the call fails
    // with error 5, as a host sees it, after the dictionary was stored.
    EXPECT_EQ(typed->DisplayDialog(&argument, &result), static_cast<HRESULT>(0x800A0005));
    EXPECT_GT(host.references, 1U) << "the dictionary is stored";
    EXPECT_TRUE(moduleInUse());
    typed->Release();
    EXPECT_EQ(host.references, 1U) << "the session's end released it";
    EXPECT_FALSE(moduleInUse()) << "DllCanUnloadNow may answer S_OK";
}

}  // namespace
}  // namespace kelvarin::com
