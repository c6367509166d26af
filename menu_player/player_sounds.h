#pragma once
// Which sound file of the player's folder a button plays. Each is the first of its names that
// the folder holds (matched without regard to case), or empty for silence.
#include <QString>
#include <initializer_list>

#include "platform/file_lookup.h"

namespace brisvan {

// A menu's own sounds are named by its file name up to the first '.'.
QString menuStem(const QString& menuFile);

// The sounds of the player's folder, through the indexes of one task (a menu load): the folder
// is listed at most once for all of them.
class PlayerSounds {
public:
    PlayerSounds(const QString& folder, platform::FolderIndexes& indexes) : folder_(folder), indexes_(indexes) {}
    // "<menu>s<index>.wav", "select<index>.wav", "select.wav".
    QString select(const QString& curMenu, int index);
    // "<menu>c<index>.wav", "click<index>.wav", "click.wav".
    QString click(const QString& curMenu, int index);
    // "<sub-menu>.wav", "change.wav", else the click sound.
    QString change(const QString& subMenu, const QString& curMenu, int index);
    // "noaction.wav".
    QString noAction();

private:
    QString firstFound(std::initializer_list<QString> names);

    const QString folder_;
    platform::FolderIndexes& indexes_;
};

}  // namespace brisvan
