#pragma once
// Menu file names: the command line, the menu list, Save and Save As.
#include <QString>
#include <QStringList>

namespace menuloom {

// The menu named on the command line, as a bare name; empty when there is none (no text, or
// exactly two quote characters).
QString menuNameFromCommandLine(const QString& commandLine);

// The menu files (*.mnu, any case) of a folder in alphabetical order.
QStringList menuFiles(const QString& folder);
// The File menu's list: the first 20 menu files.
inline constexpr int kMenuListLength = 20;
QStringList menuList(const QString& folder);

// The menu File > Open opens for a typed name: a name without extension is a menu file's name
// first (name.mnu, when the folder holds it), else the name as typed.
QString menuNameToOpen(const QString& folder, const QString& typed);

// The first bitmap (*.bmp, any case) of a folder in alphabetical order; empty when there is none.
QString firstBitmap(const QString& folder);

// Save writes over the window's own file when its name ends in ".mnu" (any case); otherwise it
// runs Save As.
bool saveNeedsSaveAs(const QString& menuName);

// A name typed into Save As, made a menu file name, or the reason it is refused.
struct SaveAsName {
    QString name;     // the file name to save under
    QString refusal;  // non-empty: shown with the information icon, nothing is saved
};
SaveAsName saveAsName(const QString& typed);

QString overwriteQuestion(const QString& name);
QString menuNotFoundMessage(const QString& name);

}  // namespace menuloom
