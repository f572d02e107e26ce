// Dictionary to functions through the key scheme, each checked, then the writer.
#include "entry/ExportPDS.h"

#include <memory>

#include "automation/Dictionary.h"
#include "component/KeyScheme.h"
#include "model/InitGlobals.h"
#include "model/ModelState.h"
#include "pdswrite/ExportCheck.h"
#include "pdswrite/PackageWriter.h"
#include "platform/ErrorReport.h"

namespace kelvarin {
namespace {

// Pairs a blank function with its number in the dictionary. The number is kept because a refusal
// must name it even when only one function was asked for; exportFunctions fills the function in.
struct Candidate {
    int16_t number;
    std::shared_ptr<clsFunction> function;
};

Text errorText(std::exception_ptr error) {
    const AutomationError e = toAutomationError(std::move(error));
    return errorReportText(e.number(), e.description());
}

// A copy to read from, since every read of a missing key adds it.
std::unique_ptr<Dictionary> copyOf(const HostDictionary& oSD) {
    auto copy = std::make_unique<Dictionary>();
    // Keys and items are matched by position, so both lists must come from the dictionary in the
    // same state.
    const auto keys = oSD.keys();
    const auto items = oSD.items();
    for (std::size_t k = 0; k < keys.size(); ++k)
        copy->setItem(keys[k], items[k]);
    return copy;
}

// The functions to export, or the refusal of the dictionary as a whole.
std::vector<Candidate> candidates(Dictionary& oSD, int16_t iFunction, PackageExport& result) {
    // Records a refusal under number 0 and returns no candidates, so the caller's read loop has
    // nothing to do and the recorded refusal blocks the document.
    const auto refuse = [&](Text reason) {
        result.refusals.push_back({0, {}, std::move(reason)});
        return std::vector<Candidate>{};
    };
    if (iFunction < 0) {
        return refuse(u"There is no function " + decimalText(iFunction) +
                      u": functions count from 1.");
    }
    std::vector<Candidate> chosen;
    switch (dictionaryForm(oSD)) {
        case DictionaryForm::None:
            return refuse(
                u"The dictionary holds no function: neither \"FuncName\" (one function) nor "
                u"\"FuncName1\" with \"ParamCount1\" (the functions of an import).");
        case DictionaryForm::SingleFunction:
            // 0 and 1 both lead to the single function; only 2 and above are refused here.
            if (iFunction > 1) {
                return refuse(u"The dictionary holds one function, so there is no function " +
                              decimalText(iFunction) + u".");
            }
            chosen.push_back({1, std::make_shared<clsFunction>()});
            return chosen;
        case DictionaryForm::MultiFunction:
            break;
    }
    const int16_t count = readFuncCount(oSD);
    // Tested before the upper bound, so asking for function 3 of a dictionary with count 0 reports
    // an empty dictionary rather than a number out of range.
    if (count < 1)
        return refuse(u"The dictionary lists no function: \"FuncCount\" is " + decimalText(count) +
                      u".");
    if (iFunction > count) {
        return refuse(u"The dictionary holds " + decimalText(count) +
                      u" functions (\"FuncCount\"), so there is no function " +
                      decimalText(iFunction) + u".");
    }
    // With a count of 4, iFunction 0 gives 1 to 4 and iFunction 3 gives just 3. The counter is
    // wider than the count because an int16_t could never pass a count of 32767 and the loop would
    // not end.
    for (int32_t i = iFunction > 0 ? iFunction : 1; i <= (iFunction > 0 ? iFunction : count); ++i)
        chosen.push_back({static_cast<int16_t>(i), std::make_shared<clsFunction>()});
    return chosen;
}

void exportFunctions(const HostDictionary& host, int16_t iFunction, PackageExport& result) {
    if (gPropTypeNames().empty())
        InitGlobals();
    const std::unique_ptr<Dictionary> copy = copyOf(host);
    Dictionary& oSD = *copy;
    const bool single = dictionaryForm(oSD) == DictionaryForm::SingleFunction;
    std::vector<Candidate> chosen = candidates(oSD, iFunction, result);
    pdswrite::ExportCheck check;
    std::vector<std::shared_ptr<clsFunction>> accepted;
    for (Candidate& c : chosen) {
        // Caught per function, so one unreadable function becomes its own refusal and the later
        // ones are still read and checked.
        try {
            if (single)
                readFunction(oSD, *c.function);
            else
                readImportedFunction(oSD, c.number, *c.function);
        } catch (...) {
            result.refusals.push_back(
                {c.number, c.function->funcName(),
                 u"Its keys cannot be read: " + errorText(std::current_exception())});
            continue;
        }
        if (auto reason = check.refusal(*c.function))
            result.refusals.push_back({c.number, c.function->funcName(), std::move(*reason)});
        else
            accepted.push_back(c.function);
    }
    // A dictionary refused as a whole also arrives here with nothing accepted; this test keeps an
    // empty package from being written for it.
    if (result.refusals.empty())
        result.document = pdswrite::WritePackage(accepted);
}

}  // namespace

PackageExport ExportPDS(const HostDictionary& oSD, int16_t iFunction) {
    PackageExport result;
    try {
        exportFunctions(oSD, iFunction, result);
    } catch (...) {
        // Refusals gathered before the error stay in the list, and the error follows them under
        // number 0.
        result.document.clear();
        result.refusals.push_back({0, {}, errorText(std::current_exception())});
    }
    return result;
}

Text refusalsText(const std::vector<ExportRefusal>& refusals) {
    Text text;
    for (const ExportRefusal& refusal : refusals) {
        // The separator goes before every line but the first, so the text has no trailing line
        // break and no refusals give an empty text.
        if (!text.empty())
            text += u'\n';
        if (refusal.function > 0)
            text += u"function " + decimalText(refusal.function) + u" ('" + refusal.name + u"'): ";
        text += refusal.reason;
    }
    return text;
}

}  // namespace kelvarin
