// The user's locale as the process environment names it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/LocaleProvider.h"

namespace kelvarin::posix {

// Locale data for a locale id without a built-in table ("fr_FR"); nullopt when there is none.
// An empty function knows no locale.
using NamedLocaleData = std::function<std::optional<LocaleInfo>(std::string_view localeId)>;

// The LocaleInfo for a POSIX locale name ("de_DE.UTF-8", "fr_FR@euro", "C"): codeset and
// modifier are ignored; "C", "POSIX" and an empty name are en-US; en_US and de_DE are the
// built-in tables; any other name is looked up in `data`, and a name it does not know is en-US.
LocaleInfo localeInfoForPosixName(std::string_view name, const NamedLocaleData& data);

// Numbers follow LC_ALL, else LC_NUMERIC, else LANG; dates, times and names follow LC_ALL,
// else LC_TIME, else LANG. An empty variable counts as unset. The environment is read on every
// call; the component asks once when it is created.
class ProcessLocale final : public LocaleProvider {
  public:
    using EnvLookup = std::function<std::optional<std::string>(const char*)>;

    explicit ProcessLocale(NamedLocaleData data);
    // For tests: the environment is given.
    ProcessLocale(NamedLocaleData data, EnvLookup env);

    LocaleInfo userLocale() override;

  private:
    std::string categoryName(const char* category) const;

    NamedLocaleData m_data;
    EnvLookup m_env;
};

}  // namespace kelvarin::posix
