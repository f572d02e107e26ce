// A build without ICU: only the built-in locale tables exist.
#include "adapters/linux/NamedLocales.h"

namespace kelvarin {

posix::NamedLocaleData namedLocaleData() {
    return {};
}

}  // namespace kelvarin
