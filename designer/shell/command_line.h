#pragma once
// The designer's command line: at most one file name, optionally in double quotes.
#include <QString>
#include <QStringList>

namespace tintforge {

struct CommandLineAction {
    enum Kind { NewDocument, OpenTemplate, LoadEffects } kind = NewDocument;
    QString name;  // the file name, quotes removed
};

// No text: a new document. A name ending in "tpl" or "bmp" (any case) opens as a template;
// any other name is offered as an effects settings file.
CommandLineAction parseCommandLine(const QString& text);

// The command text as one string, from the program's arguments (the program name left out).
QString commandTextFromArguments(const QStringList& arguments);

}  // namespace tintforge
