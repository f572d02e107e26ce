// POSIX half of the path separator rules.
#include "platform/PathRules.h"

namespace kelvarin {

char16_t nativeSeparator() noexcept {
    return u'/';
}

bool isPathSeparator(char16_t c) noexcept {
    return c == u'/' || c == u'\\';
}

}  // namespace kelvarin
