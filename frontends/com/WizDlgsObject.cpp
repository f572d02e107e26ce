// The _clsWizDlgs members: the host's dictionary wrapped for the core, results as VARIANTs.
#include "frontends/com/WizDlgsObject.h"

#include <memory>

#include "adapters/windows/DispatchDictionary.h"
#include "adapters/windows/VariantConversion.h"
#include "entry/ExportPDS.h"
#include "frontends/com/Arguments.h"
#include "frontends/com/ComErrors.h"

namespace kelvarin::com {
namespace {

// Every member hands control to the host (its dictionary, boxes and dialogs that pump
// messages), and the host may release its last reference meanwhile: the object, and with it
// the thread's session and context, stays until the member returns.
template <class Body>
HRESULT member(WizDlgsObject& self, Body&& body) noexcept {
    const auto alive = windows::ComRef<_clsWizDlgs2>::hold(self.primary());
    return atBoundary(IID__clsWizDlgs2, std::forward<Body>(body));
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

// The package text of ExportPDS, or its refusals as one automation error (5, "Invalid procedure
// call or argument" in kind) listing each refused function; the dictionary is only read.
Text exportedPackage(IDispatch** oSD, short* iFunction) {
    const std::shared_ptr<HostDictionary> dictionary = dictionaryOf(oSD);
    if (!dictionary)
        throw AutomationError::standard(err::kObjectNotSet);
    // An early-bound caller may pass no pointer for the optional number: every function.
    const PackageExport exported = ExportPDS(*dictionary, iFunction ? *iFunction : int16_t{0});
    if (!exported.succeeded())
        throw AutomationError(err::kInvalidCall, refusalsText(exported.refusals));
    return fromUtf8(exported.document);
}

}  // namespace

HRESULT WizDlgsObject::DisplayDialog(IDispatch** oSD, VARIANT* result) {
    return member(*this, [&] { setResult(result, m_core.DisplayDialog(dictionaryOf(oSD))); });
}

HRESULT WizDlgsObject::LoadPDS(IDispatch** oSD, VARIANT* result) {
    return member(*this, [&] { setResult(result, m_core.LoadPDS(dictionaryOf(oSD))); });
}

HRESULT WizDlgsObject::OpenTopic(short* iHelpTopic, VARIANT* result) {
    return member(*this, [&] { setResult(result, m_core.OpenTopic(required(iHelpTopic))); });
}

HRESULT WizDlgsObject::SetHelpFile(BSTR* sVintrelRoot, VARIANT* result) {
    return member(*this,
                  [&] { setResult(result, m_core.SetHelpFile(textArgument(sVintrelRoot))); });
}

HRESULT WizDlgsObject::ExportPDS(IDispatch** oSD, short* iFunction, BSTR* result) {
    return member(*this, [&] {
        BSTR& out = required(result);
        out = windows::toBstr(exportedPackage(oSD, iFunction));
    });
}

HRESULT WizDlgsObject::LoadPDSFile(IDispatch** oSD, BSTR* sPath, VARIANT* result) {
    return member(*this, [&] {
        setResult(result, m_core.LoadPDSFile(dictionaryOf(oSD), textArgument(sPath)));
    });
}

}  // namespace kelvarin::com
