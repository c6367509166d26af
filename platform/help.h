#pragma once
// A program's help: an HTML file shown in a help window of our own, at its contents or with the
// search field ready.
#include <QString>

class QWidget;

namespace platform {

enum class HelpCommand { Contents, Search };

class Help {
public:
    virtual ~Help() = default;
    // Shows the help file; false (after telling the user) when it cannot be read.
    virtual bool show(QWidget* owner, const QString& file, HelpCommand command) = 0;
};

Help& help();
// Installs a help service (nullptr restores the desktop one); returns the one it replaces.
Help* installHelp(Help* h);

}  // namespace platform
