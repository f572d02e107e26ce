// Resolves the POSIX locale variables to the built-in tables or to locale data given by name.
#include "adapters/posix/ProcessLocale.h"

#include <cstdlib>

namespace kelvarin::posix {

// Turns the locale variables of the environment into one LocaleInfo. Each category is resolved to
// a name, the name to a table or to the given data, and the two results are merged when numbers
// and dates differ.
LocaleInfo localeInfoForPosixName(std::string_view name, const NamedLocaleData& data) {
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX" || base == "en_US")
        return LocaleInfo::enUS();
    if (base == "de_DE")
        return LocaleInfo::deDE();
    // Calling an empty std::function throws, so a missing lookup is skipped and en-US is used.
    if (data) {
        if (auto info = data(base))
            return *std::move(info);
    }
    return LocaleInfo::enUS();
}

ProcessLocale::ProcessLocale(NamedLocaleData data)
    : ProcessLocale(std::move(data), [](const char* variable) -> std::optional<std::string> {
          const char* value = std::getenv(variable);
          if (!value)
              return std::nullopt;
          return std::string(value);
      }) {}

ProcessLocale::ProcessLocale(NamedLocaleData data, EnvLookup env)
    : m_data(std::move(data)), m_env(std::move(env)) {}

std::string ProcessLocale::categoryName(const char* category) const {
    // The first variable that is set and not empty wins, so LC_ALL overrides the category and LANG
    // comes last.
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        if (auto value = m_env(variable); value && !value->empty())
            return *value;
    }
    return {};
}

LocaleInfo ProcessLocale::userLocale() {
    const std::string numericName = categoryName("LC_NUMERIC");
    const std::string timeName = categoryName("LC_TIME");
    LocaleInfo locale = localeInfoForPosixName(timeName, m_data);
    if (numericName == timeName)
        return locale;
    LocaleInfo numbers = localeInfoForPosixName(numericName, m_data);
    // With LC_TIME=de_DE and LC_NUMERIC=en_US, the dates stay German while the name, separators
    // and currency symbol are those of en-US.
    locale.name = numbers.name;
    locale.decimalSeparator = std::move(numbers.decimalSeparator);
    locale.thousandsSeparator = std::move(numbers.thousandsSeparator);
    locale.currencySymbol = std::move(numbers.currencySymbol);
    return locale;
}

}  // namespace kelvarin::posix
