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
    // Shows the help file in a window titled after the program, at the anchor `topic` when one
    // is given; false when it cannot be read, after a message (no icon, the program's title)
    // that says why.
    virtual bool show(QWidget* owner, const QString& file, HelpCommand command, const QString& programTitle,
                      const QString& topic = {}) = 0;
};

Help& help();
// Installs a help service (nullptr restores the desktop one); returns the one it replaces.
Help* installHelp(Help* h);

}  // namespace platform
