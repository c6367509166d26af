/*
 * Shows help files through one reused HelpWindow, behind a replaceable service slot that help()
 * and installHelp() reach.
 */
#include "help.h"

#include <QPointer>
#include <QTextBrowser>

#include "help_window.h"
#include "service.h"
#include "ui.h"

namespace platform {

namespace {

class DesktopHelp final : public Help {
public:
    bool show(QWidget* owner, const QString& file, HelpCommand command, const QString& programTitle,
              const QString& topic) override {
        // The window is kept while it shows the same file. The QPointer goes null once
        // WA_DeleteOnClose deletes a closed window, so a closed window or a different file gets a
        // new one.
        if (!window_ || window_->file() != file) {
            delete window_;
            window_ = new HelpWindow(owner);
            window_->setAttribute(Qt::WA_DeleteOnClose);
            window_->setWindowTitle(programTitle + QStringLiteral(" Help"));
            if (!window_->open(file)) {
                delete window_;
                ui().message(owner, QStringLiteral("Cannot find the help file ") + file + QLatin1Char('.'),
                             MsgButtons::Ok, MsgIcon::None, programTitle);
                return false;
            }
        } else if (command == HelpCommand::Contents) {
            window_->browser()->home();
        }
        if (!topic.isEmpty()) window_->showTopic(topic);
        window_->show();
        window_->raise();
        window_->activateWindow();
        // Done last, once the window has been shown, raised and activated.
        if (command == HelpCommand::Search) window_->startSearch();
        return true;
    }

private:
    QPointer<HelpWindow> window_;
};

ServiceSlot<Help, DesktopHelp>& slot() {
    static ServiceSlot<Help, DesktopHelp> s;
    return s;
}

}  // namespace

Help& help() { return slot().get(); }
Help* installHelp(Help* h) { return slot().install(h); }

}  // namespace platform
