// The fixed contents of the model's tables; the editor maps list positions straight to
// enumeration values, so every order here is part of the contract.
#include "model/InitGlobals.h"

#include "model/ModelState.h"
#include "model/REnvironment.h"
#include "platform/Services.h"

namespace kelvarin {
namespace {

LocaleInfo readUserLocale() {
    try {
        return localeProvider().userLocale();
    } catch (...) {  // no locale service: "C" stands for en-US
        return LocaleInfo::enUS();
    }
}

}  // namespace

void InitGlobals() {
    auto& s = modelState();
    s.locale = readUserLocale();

    s.gDataTypeNames = {u"numeric", u"date", u"string"};
    s.gParamTypeNames = {u"Scalar", u"Vector"};
    s.gIOTypeNames = {u"Input", u"Output"};
    s.gPropTypeNames = {u"byte",   u"short",  u"long",    u"float",
                        u"double", u"string", u"boolean", u"date"};
    s.gBoolNames = {u"false", u"true"};

    s.gParamGridHeadings = {u"Name", u"Parameter Type", u"Data Type", u"Input/Output"};
    s.gPropGridHeadings = {u"Name", u"Type", u"Default Value", u"Description"};

    InitREnvironment();
}

}  // namespace kelvarin
