// Where the process locale finds the locales that have no built-in table.
#pragma once

#include "adapters/posix/ProcessLocale.h"

namespace kelvarin {

// ICU's locale data when the build has ICU, else none (such locales read as en-US).
posix::NamedLocaleData namedLocaleData();

}  // namespace kelvarin
