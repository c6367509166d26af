#pragma once
// The command line's one name.
#include <QString>

namespace platform {

// The text without its surrounding double quotes: a quote at the start goes, and the last
// character goes with it only when that is the closing quote.
QString withoutQuotes(const QString& text);

}  // namespace platform
