// The file-open dialog's "Description|pattern|" filter text as Qt name filters.
#pragma once

#include <QStringList>

#include "automation/Text.h"

namespace kelvarin::qt {

// One Qt filter per description and pattern pair, "Description (patterns)", with the patterns
// of a pair (separated by ";") listed once: a description that already ends in them is kept as
// it is. A last description without a pattern is dropped, as the system dialog drops it; an
// empty filter gives no filters.
QStringList qtNameFilters(TextView filter);

}  // namespace kelvarin::qt
