/*
 * Strips a leading double quote and, only after one, a trailing quote too.
 */
#include "command_text.h"

namespace platform {

QString withoutQuotes(const QString& text) {
    if (!text.startsWith(QLatin1Char('"'))) return text;
    QString name = text.mid(1);
    if (name.endsWith(QLatin1Char('"'))) name.chop(1);
    return name;
}

}  // namespace platform
