/*
 * Picks the sound file for a button by trying names in order in the player's folder, through
 * folder indexes shared with the rest of the load; the first present file wins, else empty.
 */
#include "player_sounds.h"

#include "platform/file_lookup.h"
#include "player_files.h"

namespace brisvan {

// Everything before the first '.': "main.mnu" gives "main", and a name without '.' stays whole.
QString menuStem(const QString& menuFile) { return menuFile.section(QLatin1Char('.'), 0, 0); }

QString PlayerSounds::firstFound(std::initializer_list<QString> names) {
    for (const QString& n : names) {
        const QString path = indexes_.find(folder_, n);
        // A name missing from the folder gives an empty path, which playerFileExists refuses.
        if (playerFileExists(path)) return path;
    }
    return {};
}

QString PlayerSounds::select(const QString& curMenu, int index) {
    const QString i = QString::number(index);
    return firstFound({menuStem(curMenu) + QLatin1Char('s') + i + QStringLiteral(".wav"),
                       QStringLiteral("select") + i + QStringLiteral(".wav"), QStringLiteral("select.wav")});
}

QString PlayerSounds::click(const QString& curMenu, int index) {
    const QString i = QString::number(index);
    return firstFound({menuStem(curMenu) + QLatin1Char('c') + i + QStringLiteral(".wav"),
                       QStringLiteral("click") + i + QStringLiteral(".wav"), QStringLiteral("click.wav")});
}

QString PlayerSounds::change(const QString& subMenu, const QString& curMenu, int index) {
    const QString own = firstFound({menuStem(subMenu) + QStringLiteral(".wav"), QStringLiteral("change.wav")});
    // Only when neither the sub-menu's sound nor change.wav is present does the current menu's
    // click sound play.
    return own.isEmpty() ? click(curMenu, index) : own;
}

QString PlayerSounds::noAction() { return firstFound({QStringLiteral("noaction.wav")}); }

}  // namespace brisvan
