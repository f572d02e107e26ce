// Windows half of the path separator rules: the backslash is the one separator of host paths.
#include "platform/PathRules.h"

namespace kelvarin {

char16_t nativeSeparator() noexcept {
    return u'\\';
}

bool isPathSeparator(char16_t c) noexcept {
    return c == u'\\';
}

}  // namespace kelvarin
