// The locales without a built-in table come from ICU's data.
#include "adapters/icu/IcuLocaleInfo.h"
#include "adapters/linux/NamedLocales.h"

namespace kelvarin {

posix::NamedLocaleData namedLocaleData() {
    return &icudata::localeInfoFromIcu;
}

}  // namespace kelvarin
