#pragma once
// The Effects menu's listing of the Effects folder.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace textures {

struct EffectsFileEntry {
    QString fileName;  // with its extension
    QDate modified;
    QString path;  // the file's full path
};

struct EffectsMenuListing {
    QStringList names;      // without ".efx", alphabetical (ignoring case)
    QStringList fileNames;  // the listed files' own names, one per entry of names
    QStringList paths;      // the listed files' paths, one per entry of names
    bool more = false;  // more files than the menu lists: "More Effect Settings..." shows
};

// The 30 most recently modified files, by day, alphabetically; among files of one day the
// alphabetically later ones count as newer.
EffectsMenuListing effectsMenuListing(const std::vector<EffectsFileEntry>& files);

// The *.efx files of the folders with their modification dates; a name found in an earlier
// folder hides the same name in the later ones (the user's folder before the shipped one).
std::vector<EffectsFileEntry> effectsFolderFiles(const QStringList& folders);

// An item of the Effects Browser: the file's name less its last four characters, and its path.
struct EffectsBrowserItem {
    QString name;
    QString path;
};

// The effects files of the folders (their extension in any letter case), a name in an earlier
// folder hiding the same name in a later one, in alphabetical order without regard to case.
std::vector<EffectsBrowserItem> effectsBrowserItems(const QStringList& folders);

// The index of the item whose path is efxFile exactly (letter case included); 0 when none is.
int currentEffectsItem(const std::vector<EffectsBrowserItem>& items, const QString& efxFile);

// The name an entry shows for a file path: the part after the last '/' or '\' without its
// last four characters.
QString effectsMenuName(const QString& efxFile);

}  // namespace textures
