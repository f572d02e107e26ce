// The creation step of a function definition: fresh object, then the dictionary's keys.
#include "component/NewFunction.h"

#include "automation/AutomationError.h"
#include "component/ComponentState.h"
#include "component/KeyScheme.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

std::shared_ptr<clsFunction> NewFunction() {
    auto oFunc = std::make_shared<clsFunction>();
    runReported(u"Class_Initialize(clsFunction)", [&] {
        const auto& oSD = goSD();
        if (!oSD)
            throw AutomationError::standard(err::kObjectNotSet);
        readFunction(*oSD, *oFunc);
    });
    return oFunc;
}

}  // namespace kelvarin
