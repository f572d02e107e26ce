// Splitting the bar-separated filter text into Qt's "Description (patterns)" form.
#include "frontends/qt/FileFilter.h"

#include "frontends/qt/QtText.h"

namespace kelvarin::qt {

QStringList qtNameFilters(TextView filter) {
    const QStringList parts = toQString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        if (description.isEmpty() && patterns.isEmpty())
            continue;  // the empty piece after the closing bar
        const QString suffix = u'(' + patterns + u')';
        filters.push_back(description.endsWith(suffix) ? description : description + u' ' + suffix);
    }
    return filters;
}

}  // namespace kelvarin::qt
