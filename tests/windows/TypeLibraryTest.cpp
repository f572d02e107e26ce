// The type library as an object browser shows it: every public item has a help string, and none
// of the server's private identities is in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/windows/WindowsApi.h"
#include "frontends/com/KelvarinPrivate_h.h"
#include "frontends/com/Kelvarin_h.h"

namespace kelvarin::com {
namespace {

// The library embedded in this program, the same resource the DLL embeds.
ITypeLib* embeddedLibrary() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    ITypeLib* library = nullptr;
    EXPECT_HRESULT_SUCCEEDED(LoadTypeLibEx(path, REGKIND_NONE, &library));
    return library;
}

std::wstring takeText(BSTR text) {
    std::wstring result = text ? text : L"";
    SysFreeString(text);
    return result;
}

// Name and help string of one member (MEMBERID_NIL: of the type itself).
struct Documentation {
    std::wstring name;
    std::wstring help;
};

Documentation documentationOf(ITypeInfo* info, MEMBERID member) {
    BSTR name = nullptr;
    BSTR help = nullptr;
    EXPECT_HRESULT_SUCCEEDED(info->GetDocumentation(member, &name, &help, nullptr, nullptr));
    return {takeText(name), takeText(help)};
}

// The declared members of a type: a dual interface is walked through its vtable half, which
// holds only its own functions (the dispatch half repeats IUnknown's and IDispatch's).
void collectUndocumented(ITypeInfo* type, std::vector<std::wstring>& undocumented) {
    const Documentation own = documentationOf(type, MEMBERID_NIL);
    if (own.help.empty())
        undocumented.push_back(own.name);
    TYPEATTR* attributes = nullptr;
    ASSERT_HRESULT_SUCCEEDED(type->GetTypeAttr(&attributes));
    ITypeInfo* members = type;
    HREFTYPE vtable = 0;
    if (attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL) &&
        SUCCEEDED(type->GetRefTypeOfImplType(-1, &vtable))) {
        type->ReleaseTypeAttr(attributes);
        ASSERT_HRESULT_SUCCEEDED(type->GetRefTypeInfo(vtable, &members));
        ASSERT_HRESULT_SUCCEEDED(members->GetTypeAttr(&attributes));
    } else {
        members->AddRef();
    }
    for (UINT v = 0; v < attributes->cVars; ++v) {
        VARDESC* variable = nullptr;
        ASSERT_HRESULT_SUCCEEDED(members->GetVarDesc(v, &variable));
        const Documentation d = documentationOf(members, variable->memid);
        if (d.help.empty())
            undocumented.push_back(own.name + L"." + d.name);
        members->ReleaseVarDesc(variable);
    }
    for (UINT f = 0; f < attributes->cFuncs; ++f) {
        FUNCDESC* function = nullptr;
        ASSERT_HRESULT_SUCCEEDED(members->GetFuncDesc(f, &function));
        const Documentation d = documentationOf(members, function->memid);
        if (d.help.empty())
            undocumented.push_back(own.name + L"." + d.name);
        members->ReleaseFuncDesc(function);
    }
    members->ReleaseTypeAttr(attributes);
    members->Release();
}

TEST(TypeLibrary, EveryPublicItemHasAHelpString) {
    ITypeLib* library = embeddedLibrary();
    ASSERT_TRUE(library);
    std::vector<std::wstring> undocumented;
    BSTR help = nullptr;
    ASSERT_HRESULT_SUCCEEDED(library->GetDocumentation(-1, nullptr, &help, nullptr, nullptr));
    if (takeText(help).empty())
        undocumented.push_back(L"the library");
    for (UINT t = 0; t < library->GetTypeInfoCount(); ++t) {
        ITypeInfo* type = nullptr;
        ASSERT_HRESULT_SUCCEEDED(library->GetTypeInfo(t, &type));
        collectUndocumented(type, undocumented);
        type->Release();
    }
    library->Release();
    std::wstring list;
    for (const std::wstring& name : undocumented)
        list += L" " + name;
    EXPECT_TRUE(undocumented.empty())
        << "without a help string:" << std::string(list.begin(), list.end());
}

TEST(TypeLibrary, HoldsNoPrivateIdentity) {
    ITypeLib* library = embeddedLibrary();
    ASSERT_TRUE(library);
    for (const IID* iid : {&IID_IKelvarinWizDlgsImpl, &IID_IKelvarinFunctionImpl,
                           &IID_IKelvarinParameterImpl, &IID_IKelvarinPropertyImpl}) {
        ITypeInfo* found = nullptr;
        EXPECT_EQ(library->GetTypeInfoOfGuid(*iid, &found), TYPE_E_ELEMENTNOTFOUND);
        if (found)
            found->Release();
    }
    library->Release();
}

}  // namespace
}  // namespace kelvarin::com
