#include "player_sounds.h"

#include <initializer_list>

#include "platform/file_lookup.h"
#include "player_files.h"

namespace brisvan {
namespace {

QString firstFound(const QString& folder, std::initializer_list<QString> names) {
    for (const QString& n : names) {
        const QString path = platform::findInFolder(folder, n);
        if (playerFileExists(path)) return path;
    }
    return {};
}

}  // namespace

QString menuStem(const QString& menuFile) { return menuFile.section(QLatin1Char('.'), 0, 0); }

QString selectSound(const QString& folder, const QString& curMenu, int index) {
    const QString i = QString::number(index);
    return firstFound(folder, {menuStem(curMenu) + QLatin1Char('s') + i + QStringLiteral(".wav"),
                               QStringLiteral("select") + i + QStringLiteral(".wav"), QStringLiteral("select.wav")});
}

QString clickSound(const QString& folder, const QString& curMenu, int index) {
    const QString i = QString::number(index);
    return firstFound(folder, {menuStem(curMenu) + QLatin1Char('c') + i + QStringLiteral(".wav"),
                               QStringLiteral("click") + i + QStringLiteral(".wav"), QStringLiteral("click.wav")});
}

QString changeSound(const QString& folder, const QString& subMenu, const QString& curMenu, int index) {
    const QString own = firstFound(folder, {menuStem(subMenu) + QStringLiteral(".wav"), QStringLiteral("change.wav")});
    return own.isEmpty() ? clickSound(folder, curMenu, index) : own;
}

QString noActionSound(const QString& folder) { return firstFound(folder, {QStringLiteral("noaction.wav")}); }

}  // namespace brisvan
