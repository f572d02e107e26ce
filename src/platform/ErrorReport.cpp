// Builds and shows the error-report box.
#include "platform/ErrorReport.h"

#include "platform/Services.h"

namespace kelvarin {

Text errorReportText(int32_t number, const Text& description) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    auto bits = static_cast<uint32_t>(number);
    Text hex;
    do {
        hex.insert(hex.begin(), kDigits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    return u"0x" + hex + u": " + description;
}

void reportError(TextView operation, const AutomationError& error) noexcept {
    try {
        showMessage(errorReportText(error.number(), error.description()), MsgButtons::Ok,
                    MsgIcon::None, kErrorReportTitle + Text(operation));
    } catch (...) {  // NOLINT(bugprone-empty-catch): the report box is the last resort
    }
}

void reportCurrentException(TextView operation) noexcept {
    try {
        reportError(operation, toAutomationError(std::current_exception()));
    } catch (...) {  // NOLINT(bugprone-empty-catch): copying the error ran out of memory
    }
}

}  // namespace kelvarin
