/*
 * Checks whether a file's first line, at most 512 bytes read as CP1252 text, is an effects
 * settings header; a file that cannot be opened is not one.
 */
#include "effects_header.h"

#include <QFile>

#include "designer/shell/program_info.h"
#include "platform/cp1252.h"

namespace tintforge {

bool isEffectsSettingsHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QString line = platform::fromCp1252(file.readLine(512));
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // A leading "original " in any letter case is cut off, so both header forms meet the same
    // title test.
    if (line.left(9).compare(QStringLiteral("original "), Qt::CaseInsensitive) == 0) line = line.mid(9);
    return line.startsWith(kProgramTitle + QStringLiteral(" Effects Setting File - "));
}

}  // namespace tintforge
