// Standard numbers and texts, and the mapping of foreign exceptions into the core's fault type.
#include "automation/AutomationError.h"

#include <new>
#include <utility>

namespace kelvarin {

// Builds the core's fault value and converts to it from two sides: from a bare number, whose text
// standardDescription() supplies, and from a caught exception, which toAutomationError() sorts by
// type.
AutomationError::AutomationError(int32_t number, Text description)
    : m_number(number), m_description(std::move(description)) {
    // Reads the member, as the parameter has been moved from. Composing the text here, such as "6:
    // Overflow", lets the noexcept what() just return a pointer.
    m_what = std::to_string(number) + ": " + toUtf8(m_description);
}

AutomationError AutomationError::standard(int32_t number) {
    return AutomationError(number, standardDescription(number));
}

Text standardDescription(int32_t number) {
    switch (number) {
        case err::kInvalidCall:
            return u"Invalid procedure call or argument";
        case err::kOverflow:
            return u"Overflow";
        case err::kOutOfMemory:
            return u"Out of memory";
        case err::kSubscriptOutOfRange:
            return u"Subscript out of range";
        case err::kTypeMismatch:
            return u"Type mismatch";
        case err::kInternalError:
            return u"Internal error";
        case err::kObjectNotSet:
            return u"Object variable or With block variable not set";
        case err::kObjectRequired:
            return u"Object required";
        case err::kKeyExists:
            return u"This key is already associated with an element of this collection";
        // Numbers 70 and 429 end here too, so standard() gives them an empty description.
        default:
            return {};
    }
}

AutomationError toAutomationError(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so null is answered first.
    if (!error)
        return AutomationError::standard(err::kInternalError);
    // Rethrowing recovers the type. The handlers run from specific to general: AutomationError and
    // bad_alloc are std::exceptions too, and would become 51 if that handler came first.
    try {
        std::rethrow_exception(std::move(error));
    } catch (const AutomationError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return AutomationError::standard(err::kOutOfMemory);
    } catch (const std::exception& e) {
        return AutomationError(err::kInternalError, u"Internal error: " + fromUtf8(e.what()));
    } catch (...) {
        return AutomationError::standard(err::kInternalError);
    }
}

}  // namespace kelvarin
