// The user's locale from the Windows locale data (GetLocaleInfoEx).
#pragma once

#include <optional>

#include "platform/LocaleProvider.h"

namespace kelvarin::windows {

// The LocaleInfo of a locale name ("en-US", "de-DE") from the system's data, with the short
// date widened to a four-digit year as the conversions expect; nullopt for a name the system
// does not know.
std::optional<LocaleInfo> localeInfoFor(const Text& localeName);

// The user default locale, read on every call (the component asks once when it is created);
// en-US when the system cannot tell.
class WindowsLocale final : public LocaleProvider {
  public:
    LocaleInfo userLocale() override;
};

}  // namespace kelvarin::windows
