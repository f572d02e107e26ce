// The COM server's boundary in process: arguments by reference, errors as HRESULTs with their
// error information, list identity, and the thread session's ownership of the host's dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

#include "adapters/windows/AutomationCall.h"
#include "adapters/windows/VariantConversion.h"
#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/ClassFactory.h"
#include "frontends/com/ComErrors.h"
#include "frontends/com/ComModule.h"
#include "frontends/com/CoreWrappers.h"
#include "frontends/com/FunctionObject.h"
#include "frontends/com/Kelvarin_h.h"
#include "platform/Services.h"
#include "tests/support/Fakes.h"
#include "ui/HeadlessModalHost.h"
#include "ui/ModalHost.h"

namespace kelvarin::com {
namespace {

// Asks the class object for a factory and the factory for an IDispatch, the two steps a host's
// activation takes. The returned pointer carries one reference, which the caller must release.
// When a step fails the test is marked failed but goes on, and the result is null, so callers
// assert it before use.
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

// Names are resolved at run time, as a late-bound host does. A failed lookup marks the test as
// failed but still returns, with the id starting as DISPID_UNKNOWN. The const_cast is there
// because GetIDsOfNames takes an array of non-const strings.
DISPID idOf(IDispatch* object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_HRESULT_SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) << name;
    return id;
}

// A put with one argument, as a script host passes a variable: a reference to its VARIANT.
HRESULT putByReference(IDispatch* object, const wchar_t* name, VARIANT& variable,
                       UINT* argError = nullptr) {
    // The reference owns nothing, so it is not cleared here; the variable behind it stays the
    // caller's to clear.
    VARIANT reference;
    V_VT(&reference) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&reference) = &variable;
    // A property put must name its one argument DISPID_PROPERTYPUT, so both counts in the
    // DISPPARAMS are 1.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{&reference, &put, 1, 1};
    UINT unused = 0;
    return object->Invoke(idOf(object, name), IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr,
                          nullptr, argError ? argError : &unused);
}

// Reads a property or calls a method that takes no arguments; any failure gives an empty Variant.
// A caller that passes its own exception record receives the strings in it and must free them.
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
    // GetErrorInfo hands over the thread's error object and clears it, so a description can be
    // read once: a second call straight after gives an empty text.
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return {};
    BSTR description = nullptr;
    info->GetDescription(&description);
    Text text = windows::fromBstr(description);
    SysFreeString(description);
    info->Release();
    return text;
}

// Runs each body through both boundaries. The early-bound one returns the HRESULT and leaves the
// words in the thread's error information; the dispatch one returns DISP_E_EXCEPTION and puts
// number and words into the EXCEPINFO.
TEST(ComServer, EveryEntryPointFailsThroughOneBoundary) {
    struct Row {
        const char* name;
        std::function<HRESULT()> body;
        HRESULT status;
        const char16_t* description;  // what the caller's error information says
    };
    // An automation error's HRESULT is 0x800A0000 plus its number: subscript out of range is 9,
    // giving 0x800A0009, and internal error is 51, or 0x33, giving 0x800A0033.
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
        // The bad_alloc row expects an empty description, so it fails if the overflow text raised
        // just before is still there. The S_FALSE row is not checked, since a caller reads error
        // information only after a failure.
        if (FAILED(row.status)) {
            EXPECT_EQ(errorInfoDescription(), Text(row.description));
        }

        EXCEPINFO exception{};
        const HRESULT dispatched = atDispatchBoundary(IID_NULL, &exception, row.body);
        // Success and out of memory come back through the dispatch boundary unchanged. The other
        // rows must arrive wrapped, with their own HRESULT in scode.
        if (SUCCEEDED(row.status) || row.status == E_OUTOFMEMORY) {
            EXPECT_EQ(dispatched, row.status);
        } else {
            EXPECT_EQ(dispatched, DISP_E_EXCEPTION);
            EXPECT_EQ(exception.scode, row.status);
            EXPECT_EQ(windows::fromBstr(exception.bstrDescription), Text(row.description));
        }
        // SysFreeString accepts null, so the rows that filled in no strings need no separate
        // branch.
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrHelpFile);
    }
}

TEST(ComServer, ArgumentsByReferenceAreCoercedAndLeftAsTheyWereWhenTheMemberKeepsThem) {
    IDispatch* parameter = create(CLSID_clsParameter);
    ASSERT_TRUE(parameter);
    // The same variable serves three puts and is cleared between them, because from the second put
    // on it owns a BSTR.
    VARIANT variable;
    V_VT(&variable) = VT_I4;
    V_I4(&variable) = 42;
    // The integer 42 has to become the text "42" for this property, and the conversion must not be
    // written back through the reference.
    ASSERT_HRESULT_SUCCEEDED(putByReference(parameter, L"paramName", variable));
    EXPECT_EQ(get(parameter, L"paramName"), Variant(u"42"));
    EXPECT_EQ(V_VT(&variable), VT_I4) << "the variable keeps its type: the member read it only";
    EXPECT_EQ(V_I4(&variable), 42);
    VariantClear(&variable);

    V_VT(&variable) = VT_BSTR;
    V_BSTR(&variable) = SysAllocString(L"1");
    // The opposite direction: the text "1" is read as the integer 1, which the get below returns
    // as an int32_t.
    ASSERT_HRESULT_SUCCEEDED(putByReference(parameter, L"paramType", variable));
    EXPECT_EQ(get(parameter, L"paramType"), Variant(int32_t{1}));
    VariantClear(&variable);

    V_VT(&variable) = VT_BSTR;
    V_BSTR(&variable) = SysAllocString(L"many");
    // Starting at 99 shows that the server really wrote the index: a 0 afterwards is the position
    // of the only argument, not a leftover.
    UINT argError = 99;
    EXPECT_EQ(putByReference(parameter, L"paramType", variable, &argError), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argError, 0U);
    EXPECT_EQ(V_VT(&variable), VT_BSTR) << "a refused argument is left as it was";
    // The refused put must not have touched the property, which still holds the 1 from the put
    // before.
    EXPECT_EQ(get(parameter, L"paramType"), Variant(int32_t{1}));
    VariantClear(&variable);
    parameter->Release();
}

// An object whose default property (DISPID_VALUE) is a text, as a script's class can have.
class DefaultText final : public IDispatch {
  public:
    // Starts at 1 for the test's own hold. The object lives on the stack and Release does not
    // delete it, so the count can still be read after the server has finished with it.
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
    // No name resolves, so the text can be reached only by asking for DISPID_VALUE directly.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*,
                                     VARIANT* result, EXCEPINFO*, UINT*) override {
        // Answers just a read of the default property with somewhere to put the result; other
        // requests get DISP_E_MEMBERNOTFOUND.
        if (member != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET) || !result)
            return DISP_E_MEMBERNOTFOUND;
        V_VT(result) = VT_BSTR;
        // The new BSTR belongs to whoever receives the result, so the server has to free it after
        // converting it.
        V_BSTR(result) = SysAllocString(L"from the default");
        return S_OK;
    }
};

// Arguments as careless or hostile hosts pass them: references to references, to themselves,
// to nothing, and values the member converts but does not change.
TEST(ComServer, HostileByReferenceArgumentsAreRefusedOrLeftAlone) {
    IDispatch* parameter = create(CLSID_clsParameter);
    ASSERT_TRUE(parameter);
    // Declared outside the loop so that its count can be checked once all rows have run.
    DefaultText object;
    struct Row {
        const char* name;
        // Fills the argument; store is a VARIANT it may refer to.
        std::function<void(VARIANT& argument, VARIANT& store)> make;
        HRESULT status;
        Variant paramName;  // afterwards, when the put succeeded
    };
    // The rows set the depth that is followed: a reference to a VARIANT, and from there a typed
    // reference such as VT_BYREF | VT_I4. A second VT_BYREF | VT_VARIANT is a type mismatch, as is
    // a null pointer at either step.
    const Row rows[] = {
        {"a reference to a variable",
         [](VARIANT& a, VARIANT& store) {
             V_VT(&store) = VT_I2, V_I2(&store) = 7;
             V_VT(&a) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&a) = &store;
         },
         S_OK, Variant(u"7")},
        {"a reference to a typed reference",
         [](VARIANT& a, VARIANT& store) {
             // Static because the argument is read after this lambda has returned, when a local
             // would be gone.
             static LONG number = 8;
             V_VT(&store) = VT_BYREF | VT_I4, V_I4REF(&store) = &number;
             V_VT(&a) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&a) = &store;
         },
         S_OK, Variant(u"8")},
        {"a reference to a reference",
         [](VARIANT& a, VARIANT& store) {
             static VARIANT inner;
             V_VT(&inner) = VT_I2, V_I2(&inner) = 9;
             V_VT(&store) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&store) = &inner;
             V_VT(&a) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&a) = &store;
         },
         DISP_E_TYPEMISMATCH,
         {}},
        {"a reference to itself",
         [](VARIANT& a, VARIANT& store) {
             // Code that followed references until it met a value would loop here for good.
             // Stopping after one VARIANT reference gives this row the same answer as the
             // reference to a reference.
             V_VT(&store) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&store) = &store;
             V_VT(&a) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&a) = &store;
         },
         DISP_E_TYPEMISMATCH,
         {}},
        {"a null reference",
         [](VARIANT& a, VARIANT&) { V_VT(&a) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&a) = nullptr; },
         DISP_E_TYPEMISMATCH,
         {}},
        {"a typed reference to nothing",
         [](VARIANT& a, VARIANT&) { V_VT(&a) = VT_BYREF | VT_I4, V_I4REF(&a) = nullptr; },
         DISP_E_TYPEMISMATCH,
         {}},
        {"a reference to a typed reference to nothing",
         [](VARIANT& a, VARIANT& store) {
             V_VT(&store) = VT_BYREF | VT_BSTR, V_BSTRREF(&store) = nullptr;
             V_VT(&a) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&a) = &store;
         },
         DISP_E_TYPEMISMATCH,
         {}},
        {"an object with a default property",
         [&object](VARIANT& a, VARIANT& store) {
             // The pointer is stored without an AddRef, so the store does not own the object and
             // is not cleared afterwards; clearing it would release a reference nobody took.
             V_VT(&store) = VT_DISPATCH, V_DISPATCH(&store) = &object;
             V_VT(&a) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&a) = &store;
         },
         S_OK, Variant(u"from the default")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VARIANT argument, store;
        VariantInit(&argument);
        VariantInit(&store);
        row.make(argument, store);
        // A bitwise copy rather than VariantCopy: it takes no references and allocates nothing, so
        // the memcmp below can compare type, value and pointer exactly.
        const VARIANT storeBefore = store;
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS params{&argument, &put, 1, 1};
        UINT argError = 99;
        EXPECT_EQ(parameter->Invoke(idOf(parameter, L"paramName"), IID_NULL, 0,
                                    DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, &argError),
                  row.status);
        // A refused put must name argument 0. A successful one is judged by the text it stored,
        // for example the short 7 read back as "7".
        if (FAILED(row.status)) {
            EXPECT_EQ(argError, 0U);
        } else {
            EXPECT_EQ(get(parameter, L"paramName"), row.paramName);
        }
        EXPECT_EQ(std::memcmp(&store, &storeBefore, sizeof store), 0)
            << "the caller's variable is as it was: same type, same value, same object";
    }
    // The server may take references while it reads the default property, but by now they must all
    // be given back, leaving the 1 the test began with.
    EXPECT_EQ(object.references, 1U) << "no reference to the caller's object is kept or lost";
    parameter->Release();
}

// Argument lists whose counts and arrays disagree, as a careless host builds them: refused before
// any argument is read.
TEST(ComServer, ArgumentListsThatContradictThemselvesAreRefused) {
    IDispatch* parameter = create(CLSID_clsParameter);
    ASSERT_TRUE(parameter);
    VARIANT value;
    V_VT(&value) = VT_I4, V_I4(&value) = 1;
    DISPID put = DISPID_PROPERTYPUT;
    struct Row {
        const char* name;
        DISPPARAMS params;
    };
    // The fields are the arguments, their names, the argument count and the name count. In the
    // first row one name stands against no arguments; in the other two a count of 1 comes with a
    // null array.
    const Row rows[] = {
        {"more names than arguments", {nullptr, &put, 0, 1}},
        {"arguments without their array", {nullptr, &put, 1, 1}},
        {"names without their array", {&value, nullptr, 1, 1}},
    };
    // Each row is copied because Invoke takes a non-const DISPPARAMS pointer and the table is
    // const.
    for (Row row : rows) {
        SCOPED_TRACE(row.name);
        UINT argError = 99;
        EXPECT_EQ(parameter->Invoke(idOf(parameter, L"paramName"), IID_NULL, 0,
                                    DISPATCH_PROPERTYPUT, &row.params, nullptr, nullptr, &argError),
                  E_INVALIDARG);
        // A new parameter's name is the empty text. The object is shared by the rows, so a put
        // that slipped through in one would also show in those after it.
        EXPECT_EQ(get(parameter, L"paramName"), Variant(Text())) << "nothing was put";
    }
    parameter->Release();
}

// Raises one error twice, through IDispatch and through the interface's own slot, to show that
// number and description agree on both routes.
TEST(ComServer, AnErrorLeavesAsItsNumberWithItsDescription) {
    IDispatch* parameter = create(CLSID_clsParameter);
    ASSERT_TRUE(parameter);
    VARIANT outside;
    V_VT(&outside) = VT_I4;
    V_I4(&outside) = 5;
    // The put accepts 5 without complaint; the error comes only when IOTypeStr has to find a text
    // for it.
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
    // The out parameter is still null after the failure, so there is no string to free.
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

// Identity has two sides here: while the COM object lives the list must return that same pointer,
// and once it is gone the list must still be able to supply one.
TEST(ComServer, AListHandsOutTheObjectsItHolds) {
    IDispatch* dispatch = create(CLSID_clsParameter);
    ASSERT_TRUE(dispatch);
    _clsParameter* parameter = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        dispatch->QueryInterface(IID__clsParameter, reinterpret_cast<void**>(&parameter)));
    // The typed pointer took its own reference in QueryInterface, so the object survives this
    // release.
    dispatch->Release();
    // Made empty here: through its class a function reads the stored dictionary, and there is
    // none on this thread.
    _clsFunction* function = wrapperFor<FunctionObject>(std::make_shared<clsFunction>()).detach();
    ASSERT_HRESULT_SUCCEEDED(function->AddParam(&parameter));
    // Parameters are counted from 1, and the index goes by reference like the other arguments of
    // this interface.
    short index = 1;
    _clsParameter* held = nullptr;
    ASSERT_HRESULT_SUCCEEDED(function->GetParam(&index, &held));
    EXPECT_EQ(held, parameter) << "the very object the caller added";
    BSTR name = SysAllocString(L"renamed");
    // Renaming through the pointer from GetParam and reading through the function shows that both
    // reach one parameter. The BSTR is passed by address and remains the caller's to free.
    ASSERT_HRESULT_SUCCEEDED(held->put_paramName(&name));
    SysFreeString(name);
    BSTR seen = nullptr;
    ASSERT_HRESULT_SUCCEEDED(function->get_paramName(&index, &seen));
    EXPECT_EQ(windows::fromBstr(seen), u"renamed");
    SysFreeString(seen);
    // These two releases give up the last references the test holds on the parameter's COM object,
    // which sets up the second GetParam.
    held->Release();
    parameter->Release();
    // The list still holds the core parameter: asked again, it gets a COM object again.
    ASSERT_HRESULT_SUCCEEDED(function->GetParam(&index, &held));
    ASSERT_TRUE(held);
    held->Release();
    function->Release();
}

TEST(ComServer, NoObjectIsMadeWithoutTheTypeLibrary) {
    // Kept so the real handle can be put back at the end; object creation in later tests depends
    // on it.
    const HMODULE own = moduleHandle();
    // A module without a type library in its resources, as a damaged copy of the DLL would be.
    setModuleHandle(GetModuleHandleW(L"kernel32.dll"));
    for (const CLSID* clsid :
         {&CLSID_clsWizDlgs, &CLSID_clsFunction, &CLSID_clsParameter, &CLSID_clsProperty}) {
        IClassFactory* factory = nullptr;
        // Getting the factory must still work without a type library; the failure belongs to
        // CreateInstance, where a host would see it.
        ASSERT_HRESULT_SUCCEEDED(
            classObjectFor(*clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)));
        IDispatch* object = nullptr;
        const HRESULT status =
            factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object));
        factory->Release();
        EXPECT_TRUE(FAILED(status));
        EXPECT_NE(status, E_UNEXPECTED) << "the loader's own failure";
        // The type library loader's errors, such as TYPE_E_CANTLOADLIBRARY (0x80029C4A), carry
        // FACILITY_DISPATCH, which tells them from a general failure.
        EXPECT_EQ(HRESULT_FACILITY(status), FACILITY_DISPATCH) << std::hex << status;
        EXPECT_EQ(object, nullptr);
        EXPECT_EQ(errorInfoDescription(), u"The type library of Kelvarin.dll cannot be loaded");
    }
    setModuleHandle(own);
    // The failed creations and the released factories must have given back whatever they counted,
    // or the DLL could not be unloaded.
    EXPECT_FALSE(moduleInUse()) << "nothing was left holding the module";
}

// A host's failure without a code still fails with a number: the call's own HRESULT.
TEST(ComServer, AHostErrorWithoutACodeIsTheCallsOwnFailure) {
    struct Row {
        const char* name;
        WORD wCode;
        HRESULT scode;
        const wchar_t* description;
        int32_t number;
        const char16_t* text;
    };
    // The number comes from wCode if there is one, otherwise from scode, with 0x800A0009 reduced
    // to 9, and otherwise it is the HRESULT of the call. Missing words are filled in from the
    // number where it has a standard text, or else with "Automation error".
    const Row rows[] = {
        {"a code of its own", 1001, 0, L"Custom", 1001, u"Custom"},
        {"an scode", 0, static_cast<HRESULT>(0x800A0009), nullptr, 9, u"Subscript out of range"},
        {"neither", 0, 0, L"Raised", static_cast<int32_t>(DISP_E_EXCEPTION), u"Raised"},
        {"neither, without words", 0, 0, nullptr, static_cast<int32_t>(DISP_E_EXCEPTION),
         u"Automation error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXCEPINFO exception{};
        exception.wCode = row.wCode;
        exception.scode = row.scode;
        exception.bstrDescription = row.description ? SysAllocString(row.description) : nullptr;
        const AutomationError error = windows::errorFromCall(DISP_E_EXCEPTION, &exception);
        // The call leaves the description with its caller, which frees it before the comparison,
        // so the error must carry its own copy of the text.
        SysFreeString(exception.bstrDescription);
        EXPECT_EQ(error.number(), row.number);
        EXPECT_EQ(error.description(), Text(row.text));
    }
}

// An IDispatch that only counts its references: the host's dictionary as far as ownership goes.
// The host's code in onCall runs once, the first time the server calls into it.
class CountedDispatch final : public IDispatch {
  public:
    // As the object is on the stack and Release only counts, the test can read the balance after
    // the session is gone: 1 means the server holds nothing.
    ULONG references = 1;
    // May release the very object whose call is running, which is what the lifetime test uses it
    // for.
    std::function<void()> onCall;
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
        // Both this and Invoke hand over, so the callback runs whichever of them the server uses
        // first.
        handOver();
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        handOver();
        return DISP_E_MEMBERNOTFOUND;
    }

  private:
    void handOver() {
        if (onCall)
            std::exchange(onCall, nullptr)();
    }
};

// Follows one reference: storing the dictionary raises the host's count, and releasing the
// thread's only object must bring it back to 1 without any further call.
TEST(ComServer, TheThreadsLastObjectReleasesTheStoredDictionaryOnThisThread) {
    CountedDispatch host;
    IDispatch* wizard = create(CLSID_clsWizDlgs);
    ASSERT_TRUE(wizard);
    _clsWizDlgs* typed = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        wizard->QueryInterface(IID__clsWizDlgs, reinterpret_cast<void**>(&typed)));
    // From here the typed pointer is the only reference, so its Release below is the one that ends
    // the session.
    wizard->Release();
    IDispatch* argument = &host;
    VARIANT result;
    VariantInit(&result);
    // The suites run without a display, so the editor's window cannot be created: the call fails
    // with error 5, as a host sees it, after the dictionary was stored.
    EXPECT_EQ(typed->DisplayDialog(&argument, &result), static_cast<HRESULT>(0x800A0005));
    // Only more than 1 is required, as the server may hold several references; what has to be
    // exact is the 1 after the release.
    EXPECT_GT(host.references, 1U) << "the dictionary is stored";
    EXPECT_TRUE(moduleInUse());
    typed->Release();
    EXPECT_EQ(host.references, 1U) << "the session's end released it";
    EXPECT_FALSE(moduleInUse()) << "DllCanUnloadNow may answer S_OK";
}

TEST(ComServer, AnObjectReleasedByTheHostDuringItsOwnCallLivesUntilTheCallReturns) {
    struct Row {
        const char* name;
        bool late;  // through IDispatch::Invoke rather than the interface's own slot
    };
    for (const Row row : {Row{"interface slot", false}, Row{"IDispatch::Invoke", true}}) {
        SCOPED_TRACE(row.name);
        CountedDispatch host;
        IDispatch* wizard = create(CLSID_clsWizDlgs);
        ASSERT_TRUE(wizard);
        // The suites run without a display: the session's context shows the editor headless and
        // its boxes as a script answers them, so the editor loads and reads the dictionary.
        ui::installModalHost(std::make_shared<ui::HeadlessModalHost>());
        services().messageBox =
            std::make_shared<test::ScriptedMessageBoxes>(std::make_shared<test::Transcript>());
        // The host's only reference goes while the editor reads the dictionary.
        bool released = false;
        bool aliveMeanwhile = false;
        // Captures wizard by reference, so it releases the pointer the variable holds at the time
        // of the call, including the typed one assigned in the interface slot row.
        host.onCall = [&] {
            wizard->Release();
            released = true;
            // Read straight after the host's last release, while the call is still on the stack:
            // the module must still be counted as in use and the dictionary still be held.
            aliveMeanwhile = moduleInUse() && host.references > 1;
        };
        IDispatch* argument = &host;
        if (row.late) {
            VARIANT byRef;
            // A late-bound host passes its object variable as a typed reference, so the server
            // receives the address of the pointer. It is a plain method call, hence one argument
            // and no names.
            V_VT(&byRef) = VT_BYREF | VT_DISPATCH;
            V_DISPATCHREF(&byRef) = &argument;
            DISPPARAMS params{&byRef, nullptr, 1, 0};
            windows::OwnedVariant result;
            EXCEPINFO exception{};
            UINT argError = 0;
            // The status is not checked, since this test is about lifetime. Once the call returns,
            // wizard may point to a destroyed object and is not used again.
            wizard->Invoke(idOf(wizard, L"DisplayDialog"), IID_NULL, 0, DISPATCH_METHOD, &params,
                           &result, &exception, &argError);
            SysFreeString(exception.bstrDescription);
            SysFreeString(exception.bstrSource);
            SysFreeString(exception.bstrHelpFile);
        } else {
            _clsWizDlgs* typed = nullptr;
            ASSERT_HRESULT_SUCCEEDED(
                wizard->QueryInterface(IID__clsWizDlgs, reinterpret_cast<void**>(&typed)));
            wizard->Release();
            // The first reference is dropped and the typed pointer takes its place, so that one
            // reference is left for the callback to release.
            wizard = typed;
            VARIANT result;
            VariantInit(&result);
            typed->DisplayDialog(&argument, &result);
        }
        // Without this check, a run in which the editor never reached the dictionary would look
        // like a lifetime failure.
        EXPECT_TRUE(released) << "the editor called into the host's dictionary";
        EXPECT_TRUE(aliveMeanwhile) << "the object, its session and the dictionary outlived it";
        EXPECT_EQ(host.references, 1U) << "the session ended after the call and released it";
        EXPECT_FALSE(moduleInUse());
    }
}

}  // namespace
}  // namespace kelvarin::com
