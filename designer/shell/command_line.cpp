#include "command_line.h"

#include "platform/command_text.h"

namespace tintforge {

CommandLineAction parseCommandLine(const QString& text) {
    if (text.isEmpty()) return {};
    const QString name = platform::withoutQuotes(text);
    const QString ending = name.right(3).toLower();
    if (ending == QLatin1String("tpl") || ending == QLatin1String("bmp"))
        return {CommandLineAction::OpenTemplate, name};
    return {CommandLineAction::LoadEffects, name};
}

QString commandTextFromArguments(const QStringList& arguments) {
    // A desktop file manager passes the file as one argument; a shell may split an unquoted
    // name with spaces, so the rest of the line is joined back as it was typed.
    return arguments.mid(1).join(QLatin1Char(' '));
}

}  // namespace tintforge
