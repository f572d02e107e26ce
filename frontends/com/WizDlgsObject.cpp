// The _clsWizDlgs members: the host's dictionary wrapped for the core, results as VARIANTs.
#include "frontends/com/WizDlgsObject.h"

#include <memory>

#include "adapters/windows/DispatchDictionary.h"
#include "adapters/windows/VariantConversion.h"
#include "frontends/com/Arguments.h"
#include "frontends/com/ComErrors.h"

namespace kelvarin::com {
namespace {

template <class Body>
HRESULT member(Body&& body) noexcept {
    return atBoundary(IID__clsWizDlgs, std::forward<Body>(body));
}

// Nothing stays null: the operations report a missing dictionary themselves.
std::shared_ptr<HostDictionary> dictionaryOf(IDispatch** oSD) {
    IDispatch* given = required(oSD);
    if (!given)
        return nullptr;
    return std::make_shared<windows::DispatchDictionary>(given);
}

void setResult(VARIANT* result, const Variant& value) {
    VARIANT& out = required(result);
    windows::toVariant(value, out);
}

}  // namespace

HRESULT WizDlgsObject::DisplayDialog(IDispatch** oSD, VARIANT* result) {
    return member([&] { setResult(result, m_core.DisplayDialog(dictionaryOf(oSD))); });
}

HRESULT WizDlgsObject::LoadPDS(IDispatch** oSD, VARIANT* result) {
    return member([&] { setResult(result, m_core.LoadPDS(dictionaryOf(oSD))); });
}

HRESULT WizDlgsObject::OpenTopic(short* iHelpTopic, VARIANT* result) {
    return member([&] { setResult(result, m_core.OpenTopic(required(iHelpTopic))); });
}

HRESULT WizDlgsObject::SetHelpFile(BSTR* sVintrelRoot, VARIANT* result) {
    return member([&] { setResult(result, m_core.SetHelpFile(textArgument(sVintrelRoot))); });
}

}  // namespace kelvarin::com
