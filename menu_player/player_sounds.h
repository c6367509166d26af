#pragma once
// Which sound file of the player's folder a button plays. Each is the first of its names that
// the folder holds (matched without regard to case), or empty for silence.
#include <QString>

namespace brisvan {

// A menu's own sounds are named by its file name up to the first '.'.
QString menuStem(const QString& menuFile);

// "<menu>s<index>.wav", "select<index>.wav", "select.wav".
QString selectSound(const QString& folder, const QString& curMenu, int index);
// "<menu>c<index>.wav", "click<index>.wav", "click.wav".
QString clickSound(const QString& folder, const QString& curMenu, int index);
// "<sub-menu>.wav", "change.wav", else the click sound.
QString changeSound(const QString& folder, const QString& subMenu, const QString& curMenu, int index);
// "noaction.wav".
QString noActionSound(const QString& folder);

}  // namespace brisvan
