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

    s.gParamColEdges = {0, 3425, 5765, 7160, 8555, 9735};
    s.gParamRowTops = {0, 3150, 3400, 3650, 3900, 4150};
    s.gPropColEdges = {0, 3425, 4910, 6335, 8210, 12235};
    s.gPropRowTops = {0, 5300, 5550, 5800, 6050, 6300};

    s.gDataTypeNames = {u"numeric", u"date", u"string"};
    s.gParamTypeNames = {u"Scalar", u"Vector"};
    s.gIOTypeNames = {u"Input", u"Output"};
    s.gPropTypeNames = {u"byte",   u"short",  u"long",    u"float",
                        u"double", u"string", u"boolean", u"date"};
    s.gBoolNames = {u"false", u"true"};

    s.gParamGridHeadings = {u"Name", u"Parameter Type", u"Data Type", u"Input/Output"};
    s.gParamGridWidths = {500, 2340, 1400, 1400, 1400};
    s.gPropGridHeadings = {u"Name", u"Type", u"Default Value", u"Description"};
    s.gPropGridWidths = {500, 1500, 1400, 1900, 4000};

    InitREnvironment();
}

}  // namespace kelvarin
