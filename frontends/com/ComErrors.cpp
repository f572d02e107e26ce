// How a failure is told to a COM caller: an HRESULT with its IErrorInfo or EXCEPINFO.
#include "frontends/com/ComErrors.h"

#include "adapters/windows/ComRef.h"
#include "adapters/windows/WideText.h"

namespace kelvarin::com {
namespace {

// Turns the exception being handled into what a COM caller can read: an HRESULT plus a
// description. Both currentFailure forms read std::current_exception, so they must be called from
// within a catch block. One publishes the description as the thread's IErrorInfo, the other fills
// the EXCEPINFO of an Invoke call, and hresultOf supplies the code for both.
constexpr wchar_t kSource[] = L"Kelvarin";

HRESULT hresultOf(const AutomationError& error) noexcept {
    const int32_t number = error.number();
    // The code field of an HRESULT has 16 bits, so a larger number would spill into the facility.
    // Error 91 becomes 0x800A005B, while 0 and 65536 both end as E_FAIL.
    if (number > 0 && number <= 0xFFFF)
        return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
    return number < 0 ? static_cast<HRESULT>(number) : E_FAIL;
}

bool isOutOfMemory(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

HRESULT raiseToCaller(REFIID iid, const AutomationError& error) noexcept {
    windows::ComRef<ICreateErrorInfo> create;
    // Failing to create the error object loses only the description; the caller still gets the
    // same HRESULT.
    if (SUCCEEDED(CreateErrorInfo(create.out()))) {
        create->SetGUID(iid);
        create->SetSource(const_cast<LPOLESTR>(kSource));
        create->SetDescription(const_cast<LPOLESTR>(windows::wide(error.description())));
        if (auto info = create.query<IErrorInfo>(IID_IErrorInfo))
            SetErrorInfo(0, info.get());
    }
    return hresultOf(error);
}

HRESULT currentFailure(REFIID iid) noexcept {
    const std::exception_ptr error = std::current_exception();
    // Nothing stale for the caller to read beside an error that carries no description.
    SetErrorInfo(0, nullptr);
    if (isOutOfMemory(error))
        return E_OUTOFMEMORY;
    try {
        return raiseToCaller(iid, toAutomationError(error));
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

HRESULT currentFailure(REFIID iid, EXCEPINFO* exception) noexcept {
    if (!exception)
        return currentFailure(iid);
    const std::exception_ptr error = std::current_exception();
    if (isOutOfMemory(error))
        return E_OUTOFMEMORY;
    try {
        const AutomationError automation = toAutomationError(error);
        *exception = EXCEPINFO{};
        // The code goes into scode while wCode stays 0 from the reset, as an EXCEPINFO may use
        // only one of the two.
        exception->scode = hresultOf(automation);
        // Both strings pass to the caller, who frees them.
        exception->bstrSource = SysAllocString(kSource);
        exception->bstrDescription = SysAllocString(windows::wide(automation.description()));
        return DISP_E_EXCEPTION;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace kelvarin::com
