// The boundary of every COM member: C++ exceptions become an HRESULT with an IErrorInfo.
#pragma once

#include <exception>

#include "adapters/windows/WindowsApi.h"
#include "automation/AutomationError.h"

namespace kelvarin::com {

// 0x800A0000 + number (what a script host shows as Err.Number = number) with an IErrorInfo
// carrying the number's description and the source "Kelvarin"; a number outside 1..65535 is
// returned as the HRESULT itself.
HRESULT raiseToCaller(REFIID iid, const AutomationError& error) noexcept;

// Runs body; whatever it throws leaves as raiseToCaller's HRESULT, never as an exception.
template <class Body>
HRESULT guarded(REFIID iid, Body&& body) noexcept {
    try {
        body();
        return S_OK;
    } catch (...) {
        try {
            return raiseToCaller(iid, toAutomationError(std::current_exception()));
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }
}

}  // namespace kelvarin::com
