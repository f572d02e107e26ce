// Each check reports in the form of its caller: a coded message in the editor, a reason inside
// the skip prompt during an import.
#include "model/FunctionChecks.h"

#include "model/ErrorMessages.h"
#include "model/NameRules.h"
#include "model/SkipPrompt.h"
#include "model/TextRules.h"
#include "model/clsFunction.h"

namespace kelvarin {

// Checks run from cheap to specific and stop at the first failure, which is shown through a local
// fail helper: the coded message in the editor, the skip prompt with its reason in an import. The
// character and R rules come from NameRules, which shows its own messages, so those failures
// bypass the helper. NameIsValid and NameIsPlainlyValid apply the same tests, one with messages
// and one without, and must be changed together.
bool CheckFuncNameDesc(clsFunction& oFunc, bool bParsingPDS, bool& bTerminateParsing,
                       const std::function<void()>& beforeDescription) {
    const Text& name = oFunc.funcName();
    const Text& desc = oFunc.funcDesc();
    const auto fail = [&](msg::Code code, const Text& reason) {
        if (bParsingPDS) {
            ShowSkipPrompt(reason, bTerminateParsing);
        } else {
            ShowErrorMessage(code, u"CheckFuncNameDesc");
        }
        return false;
    };

    if (name.empty())
        return fail(msg::kInvalidFuncName, u"A function with an unspecified name was found.");
    if (name.size() > kMaxFuncNameLength) {
        return fail(msg::kFuncNameTooLong, u"The function name '" + name +
                                               u"' exceeds the maximum length of 100 characters.");
    }
    // HasBadChar has already shown why the name fails, so an import adds the prompt with an empty
    // reason, only to ask whether to go on. The general rules apply here even to an R function.
    if (HasBadChar(name, false)) {
        if (bParsingPDS)
            ShowSkipPrompt({}, bTerminateParsing);
        return false;
    }
    // Reached only when the name has passed; a rejected name never triggers the callback.
    if (beforeDescription)
        beforeDescription();
    // An import lets an empty description through, and it then passes both tests below.
    if (desc.empty() && !bParsingPDS)
        return fail(msg::kNoFuncDesc, {});
    if (desc.size() > kMaxFuncDescLength) {
        return fail(msg::kFuncDescTooLong, u"The description of function '" + name +
                                               u"' exceeds the maximum length of 250 characters.");
    }
    if (containsAnyOf(desc, kForbiddenTextSet)) {
        return fail(msg::kBadDescChar, u"The description of function '" + name +
                                           u"' contains one of the following invalid characters: " +
                                           kForbiddenTextChars);
    }
    return true;
}

bool NameIsPlainlyValid(const Text& name, const clsFunction& oFunc) {
    return !name.empty() && name.size() <= kMaxNameLength && PassesNameRules(name, oFunc.isRFunc());
}

bool NameIsValid(const Text& name, bool bIsParam, clsFunction& oFunc, bool bParsingPDS,
                 bool& bTerminateParsing) {
    const auto fail = [&](msg::Code code, const Text& reason) {
        if (bParsingPDS) {
            ShowSkipPrompt(reason, bTerminateParsing);
        } else {
            ShowErrorMessage(code, u"NameIsValid");
        }
        return false;
    };

    if (name.empty()) {
        return fail(bIsParam ? msg::kInvalidParamName : msg::kInvalidPropName,
                    u"The function '" + oFunc.funcName() +
                        u"' contains a parameter/property with an unspecified name.");
    }
    if (name.size() > kMaxNameLength) {
        return fail(bIsParam ? msg::kParamNameTooLong : msg::kPropNameTooLong,
                    u"The parameter/property name '" + name + u"' in function '" +
                        oFunc.funcName() + u"' exceeds the maximum length of 100 characters.");
    }
    const bool bRFunc = oFunc.isRFunc();
    // The || stops at the first rule broken, so a name that fails both shows one message.
    // IsInvalidForR answers false at once when bRFunc is false.
    if (HasBadChar(name, bRFunc) || IsInvalidForR(name, bRFunc)) {
        if (bParsingPDS)
            ShowSkipPrompt({}, bTerminateParsing);
        return false;
    }
    return true;
}

}  // namespace kelvarin
