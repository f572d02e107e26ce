// Member lookup and Invoke on a host's object, and its failures turned into automation errors.
#include "adapters/windows/AutomationCall.h"

#include <vector>

#include "adapters/windows/WideText.h"

namespace kelvarin::windows {
namespace {

// A call takes two steps: memberId turns a name into a DISPID, then invoke hands that id and the
// arguments to the object. When Invoke fails, errorFromCall takes number and text from the
// EXCEPINFO if the object raised an exception, else from the HRESULT through numberOf. Both steps
// throw on failure, so a caller that gets control back has a call that succeeded.
constexpr int32_t kNoSuchMember = 438;
constexpr HRESULT kControlBase = static_cast<HRESULT>(0x800A0000);

int32_t numberOf(HRESULT result) {
    // The low word of such a code is the number itself: 0x800A01B6 gives 0x1B6, which is 438. The
    // mask must go through unsigned, as these HRESULTs are negative.
    if ((static_cast<uint32_t>(result) & 0xFFFF0000u) == static_cast<uint32_t>(kControlBase))
        return result & 0xFFFF;
    switch (result) {
        case E_OUTOFMEMORY:
            return err::kOutOfMemory;
        case DISP_E_TYPEMISMATCH:
            return err::kTypeMismatch;
        case DISP_E_OVERFLOW:
            return err::kOverflow;
        case DISP_E_BADINDEX:
            return err::kSubscriptOutOfRange;
        case DISP_E_MEMBERNOTFOUND:
        case DISP_E_UNKNOWNNAME:
            return kNoSuchMember;
        case DISP_E_BADPARAMCOUNT:
        case DISP_E_PARAMNOTOPTIONAL:
        case E_INVALIDARG:
            return err::kInvalidCall;
        default:
            return static_cast<int32_t>(result);
    }
}

}  // namespace

AutomationError errorFromCall(HRESULT result, EXCEPINFO* exception) {
    int32_t number = numberOf(result);
    Text description;
    if (result == DISP_E_EXCEPTION && exception) {
        // The object may leave the fields empty until this callback runs, so it comes before any
        // of them is read; clearing the pointer keeps it from running twice.
        if (exception->pfnDeferredFillIn) {
            exception->pfnDeferredFillIn(exception);
            exception->pfnDeferredFillIn = nullptr;
        }
        number = exception->wCode != 0 ? exception->wCode : numberOf(exception->scode);
        description = fromBstr(exception->bstrDescription);
    }
    // A host that raised without any code: the number is the call's own failure, never 0.
    if (number == 0)
        number = numberOf(result);
    // Looked up only now, because the number may just have been replaced by the call's own.
    if (description.empty())
        description = standardDescription(number);
    if (description.empty())
        description = u"Automation error";
    return AutomationError(number, std::move(description));
}

DISPID memberId(IDispatch& object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    const HRESULT result = object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(result))
        throw AutomationError(kNoSuchMember, u"Object doesn't support this property or method");
    return id;
}

void invoke(IDispatch& object, DISPID member, WORD flags, std::initializer_list<VARIANT*> args,
            VARIANT* result) {
    // These are plain structure copies: strings and objects inside still belong to the caller's
    // VARIANTs, so nothing is cleared here. For {&k, &v} the vector holds v, then k.
    std::vector<VARIANT> reversed;
    reversed.reserve(args.size());
    for (auto it = args.end(); it != args.begin();)
        reversed.push_back(**--it);
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    // A property put needs its value marked as DISPID_PROPERTYPUT. The one named argument
    // describes the first entry, which after the reversal is the caller's last.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    // Zeroed so that texts the object never fills in stay null, which SysFreeString accepts.
    EXCEPINFO exception{};
    UINT argError = 0;
    const HRESULT status = object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                         result, &exception, &argError);
    if (FAILED(status)) {
        // Built before the frees below, since it reads bstrDescription.
        AutomationError error = errorFromCall(status, &exception);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
        throw error;
    }
}

}  // namespace kelvarin::windows
