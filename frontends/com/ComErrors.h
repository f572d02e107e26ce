// The boundary of every COM entry point: C++ exceptions become an HRESULT, with the error
// information where the caller can read it.
#pragma once

#include <exception>
#include <new>
#include <type_traits>

#include "adapters/windows/WindowsApi.h"
#include "automation/AutomationError.h"

namespace kelvarin::com {

// 0x800A0000 + number (what a script host shows as Err.Number = number) with an IErrorInfo
// carrying the number's description and the source "Kelvarin"; a negative number is an HRESULT
// and is returned as it is, any other number outside 1..65535 as E_FAIL.
HRESULT raiseToCaller(REFIID iid, const AutomationError& error) noexcept;

// The HRESULT for the exception being handled: E_OUTOFMEMORY for std::bad_alloc (and for a
// failure to describe another one), else raiseToCaller's for the automation error it stands for.
HRESULT currentFailure(REFIID iid) noexcept;

// The same, for IDispatch::Invoke: when the caller gave an EXCEPINFO, the error is described
// there and the call fails with DISP_E_EXCEPTION, as the platform's own dispatch does.
HRESULT currentFailure(REFIID iid, EXCEPINFO* exception) noexcept;

// Runs body, the whole of an entry point (a member, IDispatch, CreateInstance, registration);
// a body that returns nothing succeeds with S_OK. Nothing it throws leaves as an exception.
template <class Body>
HRESULT atBoundary(REFIID iid, Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return currentFailure(iid);
    }
}

template <class Body>
HRESULT atDispatchBoundary(REFIID iid, EXCEPINFO* exception, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return currentFailure(iid, exception);
    }
}

}  // namespace kelvarin::com
