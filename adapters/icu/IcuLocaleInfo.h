// LocaleInfo from ICU's locale data, for locales without a built-in table.
#pragma once

#include <optional>
#include <string_view>

#include "automation/LocaleInfo.h"

namespace kelvarin::icudata {

// The locale data ICU holds for a locale id ("fr_FR", "fr-FR", "pt_BR"), Gregorian calendar,
// with Windows-style patterns: a four-digit year in the short date and its long time (ICU's
// medium time). The forms are adjusted so that the date parser reads back every date the
// formatter writes: literal text before the first and after the last field of each pattern is
// dropped ("H:mm:ss 'ch.'", "yyyy. MM. dd."), a time separator equal to the date separator
// becomes ':', and a leading AM/PM designator moves to the end.
// nullopt when ICU has no data for the id's language.
std::optional<LocaleInfo> localeInfoFromIcu(std::string_view localeId);

}  // namespace kelvarin::icudata
