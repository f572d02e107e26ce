// The by-reference Invoke: coercing script variables into typed temporaries and back.
#include "frontends/com/ByRefInvoke.h"

#include <cstring>
#include <vector>

#include "adapters/windows/ComRef.h"
#include "adapters/windows/VariantConversion.h"
#include "automation/AutomationError.h"

namespace kelvarin::com {
namespace {

// The FUNCDESC that the type library's own Invoke would choose, released on scope exit.
class FunctionDescription {
  public:
    FunctionDescription(ITypeInfo* info, DISPID member, WORD flags) : m_info(info) {
        TYPEATTR* attributes = nullptr;
        if (FAILED(info->GetTypeAttr(&attributes)))
            return;
        const WORD functions = attributes->cFuncs;
        info->ReleaseTypeAttr(attributes);
        for (UINT i = 0; i < functions && !m_description; ++i) {
            FUNCDESC* candidate = nullptr;
            if (FAILED(info->GetFuncDesc(i, &candidate)))
                continue;
            if (candidate->memid == member && (candidate->invkind & flags))
                m_description = candidate;
            else
                info->ReleaseFuncDesc(candidate);
        }
    }
    ~FunctionDescription() {
        if (m_description)
            m_info->ReleaseFuncDesc(m_description);
    }
    FunctionDescription(const FunctionDescription&) = delete;
    FunctionDescription& operator=(const FunctionDescription&) = delete;
    const FUNCDESC* get() const noexcept { return m_description; }

  private:
    ITypeInfo* m_info;
    FUNCDESC* m_description = nullptr;
};

// The automation type a by-reference parameter points to: an enumeration is its I4, an
// interface pointer an IDispatch; VT_EMPTY for a parameter that is not by reference.
VARTYPE referencedType(ITypeInfo* info, const TYPEDESC& type) {
    if (type.vt != VT_PTR || !type.lptdesc)
        return VT_EMPTY;
    const TYPEDESC& target = *type.lptdesc;
    if (target.vt == VT_PTR)
        return VT_DISPATCH;
    if (target.vt != VT_USERDEFINED)
        return target.vt;
    windows::ComRef<ITypeInfo> referenced;
    VARTYPE result = VT_EMPTY;
    if (SUCCEEDED(info->GetRefTypeInfo(target.hreftype, referenced.out()))) {
        TYPEATTR* attributes = nullptr;
        if (SUCCEEDED(referenced->GetTypeAttr(&attributes))) {
            result = attributes->typekind == TKIND_ENUM ? VT_I4 : VT_DISPATCH;
            referenced->ReleaseTypeAttr(attributes);
        }
    }
    return result;
}

// One argument as it is handed on: the coerced temporary and where to write it back.
struct Argument {
    VARIANT value;      // the temporary of the parameter's type
    VARIANT before;     // the temporary as the call got it
    VARIANT passed;     // what the type library's Invoke receives
    VARIANT* original;  // the caller's argument, null when the caller passed none
};

bool isMissing(const VARIANT* argument) {
    return !argument || (V_VT(argument) == VT_ERROR && V_ERROR(argument) == DISP_E_PARAMNOTFOUND);
}

// A chain of references or one that refers to itself is a type mismatch, as for the platform.
HRESULT coerce(const VARIANT* argument, VARTYPE type, VARIANT& into) {
    const VARIANT* value = nullptr;
    try {
        value = &windows::referencedVariant(*argument);
    } catch (const AutomationError&) {
        return DISP_E_TYPEMISMATCH;
    }
    VARIANT direct;
    VariantInit(&direct);
    HRESULT status = VariantCopyInd(&direct, const_cast<VARIANT*>(value));
    if (SUCCEEDED(status)) {
        if (type == VT_DISPATCH && V_VT(&direct) == VT_EMPTY) {
            V_VT(&into) = VT_DISPATCH, V_DISPATCH(&into) = nullptr;  // Nothing
        } else {
            status = VariantChangeType(&into, &direct, 0, type);
        }
    }
    VariantClear(&direct);
    return status == DISP_E_OVERFLOW ? status : (FAILED(status) ? DISP_E_TYPEMISMATCH : S_OK);
}

void pointAt(VARIANT& value, VARIANT& passed) {
    V_VT(&passed) = VT_BYREF | V_VT(&value);
    V_BYREF(&passed) = &V_NONE(&value);
}

// Whether the call left the temporary as it got it: the same text, number or object.
bool unchanged(const Argument& argument) {
    const VARIANT& before = argument.before;
    const VARIANT& after = argument.value;
    if (V_VT(&before) != V_VT(&after))
        return false;
    switch (V_VT(&after)) {
        case VT_BSTR:
            return SysStringByteLen(V_BSTR(&before)) == SysStringByteLen(V_BSTR(&after)) &&
                   std::memcmp(V_BSTR(&before) ? V_BSTR(&before) : L"",
                               V_BSTR(&after) ? V_BSTR(&after) : L"",
                               SysStringByteLen(V_BSTR(&after))) == 0;
        case VT_DISPATCH:
            return V_DISPATCH(&before) == V_DISPATCH(&after);
        case VT_I2:
            return V_I2(&before) == V_I2(&after);
        case VT_I4:
            return V_I4(&before) == V_I4(&after);
        case VT_BOOL:
            return V_BOOL(&before) == V_BOOL(&after);
        default:
            return false;  // no parameter of the library has another type
    }
}

// The caller's reference gets the value the call changed; a value passed by value, or one the
// call left alone, is not touched (its type stays, an object is not replaced by what it
// converted to).
void writeBack(const Argument& argument) {
    VARIANT* original = argument.original;
    if (!original || !(V_VT(original) & VT_BYREF) || unchanged(argument))
        return;
    if (V_VT(original) == (VT_BYREF | VT_VARIANT)) {
        // One level, as coerce read it.
        VARIANT* target = V_VARIANTREF(original);
        if (!target || (V_VT(target) & VT_BYREF))
            return;
        VariantCopy(target, const_cast<VARIANT*>(&argument.value));
        return;
    }
    // A typed reference (an early-bound caller) keeps its own type.
    VARIANT converted;
    VariantInit(&converted);
    const VARTYPE type = V_VT(original) & ~VT_BYREF;
    if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&argument.value), 0, type))) {
        switch (type) {
            case VT_I2:
                *V_I2REF(original) = V_I2(&converted);
                break;
            case VT_I4:
                *V_I4REF(original) = V_I4(&converted);
                break;
            case VT_BOOL:
                *V_BOOLREF(original) = V_BOOL(&converted);
                break;
            case VT_R8:
                *V_R8REF(original) = V_R8(&converted);
                break;
            case VT_BSTR:
                SysFreeString(*V_BSTRREF(original));
                *V_BSTRREF(original) = V_BSTR(&converted);
                V_VT(&converted) = VT_EMPTY;
                break;
            case VT_DISPATCH:
                windows::ComRef<IDispatch>::adopt(*V_DISPATCHREF(original)).reset();
                *V_DISPATCHREF(original) = V_DISPATCH(&converted);
                V_VT(&converted) = VT_EMPTY;
                break;
            default:
                break;
        }
    }
    VariantClear(&converted);
}

}  // namespace

HRESULT invokeByReference(void* instance, ITypeInfo* info, DISPID member, WORD flags,
                          DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                          UINT* argError) {
    if (!info)
        return E_UNEXPECTED;
    // Counts the arrays do not back are refused before any argument is read.
    if (!params || params->cNamedArgs > params->cArgs || (params->cArgs > 0 && !params->rgvarg) ||
        (params->cNamedArgs > 0 && !params->rgdispidNamedArgs))
        return E_INVALIDARG;
    const FunctionDescription found(info, member, flags);
    const FUNCDESC* function = found.get();
    if (!function)
        return DispInvoke(instance, info, member, flags, params, result, exception, argError);

    // Parameters the caller sees: the retval is the result, not an argument.
    UINT visible = static_cast<UINT>(function->cParams);
    if (visible > 0 &&
        (function->lprgelemdescParam[visible - 1].paramdesc.wParamFlags & PARAMFLAG_FRETVAL))
        --visible;
    const UINT named = params->cNamedArgs;
    const UINT positional = params->cArgs - named;
    const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (params->cArgs > visible ||
        (named > 0 && !(isPut && named == 1 && params->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT)))
        return DispInvoke(instance, info, member, flags, params, result, exception, argError);

    std::vector<Argument> arguments(visible);
    for (Argument& a : arguments) {
        VariantInit(&a.value);
        VariantInit(&a.before);
        VariantInit(&a.passed);
        a.original = nullptr;
    }
    struct Clear {
        std::vector<Argument>& all;
        ~Clear() {
            for (Argument& a : all) {
                VariantClear(&a.value);
                VariantClear(&a.before);
            }
        }
    } clear{arguments};

    // rgvarg holds the arguments last to first; a put's value is the named one at index 0.
    for (UINT p = 0; p < visible; ++p) {
        VARIANT* supplied = nullptr;
        UINT position = 0;
        if (isPut && named == 1 && p == visible - 1) {
            supplied = &params->rgvarg[0];
        } else if (p < positional) {
            position = params->cArgs - 1 - p;
            supplied = &params->rgvarg[position];
        }
        Argument& a = arguments[p];
        const ELEMDESC& parameter = function->lprgelemdescParam[p];
        const VARTYPE type = referencedType(info, parameter.tdesc);
        if (type == VT_EMPTY)
            return DispInvoke(instance, info, member, flags, params, result, exception, argError);
        if (isMissing(supplied)) {
            if (!(parameter.paramdesc.wParamFlags & PARAMFLAG_FOPT))
                return DISP_E_PARAMNOTOPTIONAL;
            V_VT(&a.value) = type;  // zero of the type: false, 0, empty text
            if (type == VT_BSTR)
                V_BSTR(&a.value) = nullptr;
        } else {
            a.original = supplied;
            const HRESULT status = coerce(supplied, type, a.value);
            if (FAILED(status)) {
                if (argError)
                    *argError = position;
                return status;
            }
            if (FAILED(VariantCopy(&a.before, &a.value)))
                return E_OUTOFMEMORY;
        }
        pointAt(a.value, a.passed);
    }

    // Handed on as a plain positional call with every parameter present.
    std::vector<VARIANT> handed(visible);
    for (UINT p = 0; p < visible; ++p)
        handed[visible - 1 - p] = arguments[p].passed;
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS complete{handed.data(), nullptr, visible, 0};
    if (isPut) {
        // The value stays last in the call and is named as a put's value must be.
        complete.rgdispidNamedArgs = &putId;
        complete.cNamedArgs = 1;
    }
    const HRESULT status =
        DispInvoke(instance, info, member, flags, &complete, result, exception, argError);
    if (SUCCEEDED(status)) {
        for (const Argument& a : arguments)
            writeBack(a);
    }
    return status;
}

}  // namespace kelvarin::com
