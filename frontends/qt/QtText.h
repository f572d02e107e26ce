// Conversions between the core's text and QString, which hold the same UTF-16 code units.
#pragma once

#include <QString>

#include "automation/Text.h"
#include "ui/AccessibleName.h"

namespace kelvarin::qt {

inline QString toQString(TextView text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text fromQString(const QString& text) {
    return text.toStdU16String();
}

// A caption as shown without access keys: "&&" is one ampersand, a single "&" goes.
inline QString withoutAccessMarks(TextView caption) {
    return toQString(ui::withoutAccessMarks(caption));
}

}  // namespace kelvarin::qt
