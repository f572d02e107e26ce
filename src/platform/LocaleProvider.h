// Where the user's locale comes from: the process locale, or a pinned one in tests.
#pragma once

#include "automation/LocaleInfo.h"

namespace kelvarin {

class LocaleProvider {
  public:
    virtual ~LocaleProvider() = default;
    virtual LocaleInfo userLocale() = 0;
};

// Always answers the same locale.
class FixedLocale final : public LocaleProvider {
  public:
    explicit FixedLocale(LocaleInfo locale) : m_locale(std::move(locale)) {}
    LocaleInfo userLocale() override { return m_locale; }

  private:
    LocaleInfo m_locale;
};

}  // namespace kelvarin
