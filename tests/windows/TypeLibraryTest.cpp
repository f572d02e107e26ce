// The type library as an object browser shows it: every public item has a help string, and none
// of the server's private identities is in it.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WindowsApi.h"
#include "frontends/com/KelvarinPrivate_h.h"
#include "frontends/com/Kelvarin_h.h"

namespace kelvarin::com {
namespace {

// The library embedded in this program, the same resource the DLL embeds.
windows::ComRef<ITypeLib> embeddedLibrary() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    windows::ComRef<ITypeLib> library;
    EXPECT_HRESULT_SUCCEEDED(LoadTypeLibEx(path, REGKIND_NONE, library.out()));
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

// The member identity of a variable or function description, which is given back at once.
template <class Description>
MEMBERID memberIdOf(ITypeInfo* info, UINT index) {
    Description* description = nullptr;
    if constexpr (std::is_same_v<Description, VARDESC>) {
        EXPECT_HRESULT_SUCCEEDED(info->GetVarDesc(index, &description));
    } else {
        EXPECT_HRESULT_SUCCEEDED(info->GetFuncDesc(index, &description));
    }
    if (!description)
        return MEMBERID_NIL;
    const MEMBERID id = description->memid;
    if constexpr (std::is_same_v<Description, VARDESC>) {
        info->ReleaseVarDesc(description);
    } else {
        info->ReleaseFuncDesc(description);
    }
    return id;
}

// The declared members of a type: a dual interface is walked through its vtable half, which
// holds only its own functions (the dispatch half repeats IUnknown's and IDispatch's).
void collectUndocumented(ITypeInfo* type, std::vector<std::wstring>& undocumented) {
    const Documentation own = documentationOf(type, MEMBERID_NIL);
    if (own.help.empty())
        undocumented.push_back(own.name);
    TYPEATTR* attributes = nullptr;
    ASSERT_HRESULT_SUCCEEDED(type->GetTypeAttr(&attributes));
    const bool dual =
        attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL) != 0;
    type->ReleaseTypeAttr(attributes);
    windows::ComRef<ITypeInfo> members = windows::ComRef<ITypeInfo>::hold(type);
    HREFTYPE vtable = 0;
    if (dual && SUCCEEDED(type->GetRefTypeOfImplType(-1, &vtable))) {
        ASSERT_HRESULT_SUCCEEDED(type->GetRefTypeInfo(vtable, members.out()));
    }
    ASSERT_HRESULT_SUCCEEDED(members->GetTypeAttr(&attributes));
    const auto collect = [&](UINT count, MEMBERID (*idOf)(ITypeInfo*, UINT)) {
        for (UINT i = 0; i < count; ++i) {
            const Documentation d = documentationOf(members.get(), idOf(members.get(), i));
            if (d.help.empty())
                undocumented.push_back(own.name + L"." + d.name);
        }
    };
    collect(attributes->cVars, &memberIdOf<VARDESC>);
    collect(attributes->cFuncs, &memberIdOf<FUNCDESC>);
    members->ReleaseTypeAttr(attributes);
}

TEST(TypeLibrary, EveryPublicItemHasAHelpString) {
    const windows::ComRef<ITypeLib> library = embeddedLibrary();
    ASSERT_TRUE(library);
    std::vector<std::wstring> undocumented;
    BSTR help = nullptr;
    ASSERT_HRESULT_SUCCEEDED(library->GetDocumentation(-1, nullptr, &help, nullptr, nullptr));
    if (takeText(help).empty())
        undocumented.push_back(L"the library");
    for (UINT t = 0; t < library->GetTypeInfoCount(); ++t) {
        windows::ComRef<ITypeInfo> type;
        ASSERT_HRESULT_SUCCEEDED(library->GetTypeInfo(t, type.out()));
        collectUndocumented(type.get(), undocumented);
    }
    std::wstring list;
    for (const std::wstring& name : undocumented)
        list += L" " + name;
    EXPECT_TRUE(undocumented.empty())
        << "without a help string:" << std::string(list.begin(), list.end());
}

TEST(TypeLibrary, HoldsNoPrivateIdentity) {
    const windows::ComRef<ITypeLib> library = embeddedLibrary();
    ASSERT_TRUE(library);
    for (const IID* iid : {&IID_IKelvarinWizDlgsImpl, &IID_IKelvarinFunctionImpl,
                           &IID_IKelvarinParameterImpl, &IID_IKelvarinPropertyImpl}) {
        windows::ComRef<ITypeInfo> found;
        EXPECT_EQ(library->GetTypeInfoOfGuid(*iid, found.out()), TYPE_E_ELEMENTNOTFOUND);
    }
}

}  // namespace
}  // namespace kelvarin::com
