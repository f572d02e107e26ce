// Path separator rules of this platform, for the few rules that split or join paths.
#pragma once

#include "automation/Text.h"

namespace kelvarin {

// The separator used when joining a folder and a name: '\\' on Windows, '/' on POSIX.
char16_t nativeSeparator() noexcept;

// Whether c ends a folder part of a path: the backslash on Windows; the slash or the backslash
// on POSIX, where host paths may arrive in either form.
bool isPathSeparator(char16_t c) noexcept;

}  // namespace kelvarin
