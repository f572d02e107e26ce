#include "frontends/com/ComErrors.h"

#include "adapters/windows/WideText.h"

namespace kelvarin::com {

HRESULT raiseToCaller(REFIID iid, const AutomationError& error) noexcept {
    ICreateErrorInfo* create = nullptr;
    if (SUCCEEDED(CreateErrorInfo(&create))) {
        create->SetGUID(iid);
        create->SetSource(const_cast<LPOLESTR>(L"Kelvarin"));
        create->SetDescription(const_cast<LPOLESTR>(windows::wide(error.description())));
        IErrorInfo* info = nullptr;
        if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
            SetErrorInfo(0, info);
            info->Release();
        }
        create->Release();
    }
    const int32_t number = error.number();
    if (number > 0 && number <= 0xFFFF)
        return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
    return number < 0 ? static_cast<HRESULT>(number) : E_FAIL;
}

}  // namespace kelvarin::com
