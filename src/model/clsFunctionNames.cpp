// The name checks that need the whole function: clashes inside it and all names at once.
// Positions are counted in 32 bits so that a list of 32767 entries still ends its loop.
#include "model/ErrorMessages.h"
#include "model/FunctionChecks.h"
#include "model/clsFunction.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

bool clsFunction::NameConflict(const Text& name, int16_t index, bool bIsParam,
                               bool bDispErr) const {
    const int32_t skipParam = bIsParam ? index : 0;
    const int32_t skipProp = bIsParam ? 0 : index;
    // The lists directly: a name read through the numbered accessors is checked each time.
    for (int32_t i = 1; i <= paramCnt(); ++i) {
        if (i != skipParam && m_colParams[static_cast<std::size_t>(i - 1)]->paramName() == name) {
            if (bDispErr)
                ShowErrorMessage(msg::kParamNameConflict, u"NameConflict");
            return true;
        }
    }
    for (int32_t i = 1; i <= propCnt(); ++i) {
        if (i != skipProp && m_colProps[static_cast<std::size_t>(i - 1)]->propName() == name) {
            if (bDispErr)
                ShowErrorMessage(msg::kPropNameConflict, u"NameConflict");
            return true;
        }
    }
    return false;
}

bool clsFunction::NamesAreValid(bool bParsingPDS, bool* bTerminateParsing) {
    bool bIgnored = false;
    bool& bTerminate = bTerminateParsing != nullptr ? *bTerminateParsing : bIgnored;
    bool bValid = false;
    runReported(u"NamesAreValid(clsFunction)", [&] {
        for (int32_t i = 1; i <= paramCnt(); ++i) {
            if (!NameIsValid(paramName(static_cast<int16_t>(i)), true, *this, bParsingPDS,
                             bTerminate))
                return;
        }
        for (int32_t i = 1; i <= propCnt(); ++i) {
            if (!NameIsValid(propName(static_cast<int16_t>(i)), false, *this, bParsingPDS,
                             bTerminate))
                return;
        }
        bValid = true;
    });
    return bValid;
}

}  // namespace kelvarin
