// The main window's Help menu, web pages, About box and start-up splash.
#include <QMenu>
#include <QMenuBar>

#include "frm_splash.h"
#include "mdi_form.h"
#include "menu_editor/document/help_pages.h"
#include "menu_editor/document/menu_document.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/launcher.h"
#include "platform/ui.h"

namespace menuloom {

void MDIForm1::buildHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    c_.mnuHelpContents = help->addAction(QStringLiteral("Contents"), this, &MDIForm1::mnuHelpContents_Click);
    c_.mnuHelpSearch = help->addAction(QStringLiteral("Search for Help On..."), this, &MDIForm1::mnuHelpSearch_Click);
    help->addSeparator();
    c_.mnuGotoWeb = help->addAction(QStringLiteral("Brisvan on the Web..."), this, &MDIForm1::mnuGotoWeb_Click);
    c_.mnuFeedback = help->addAction(QStringLiteral("Submit Online Feedback..."), this, &MDIForm1::mnuFeedback_Click);
    help->addSeparator();
    c_.mnuAbout = help->addAction(QStringLiteral("About Dozudar Brisvan..."), this, &MDIForm1::mnuAbout_Click);
}

QString MDIForm1::helpFile() const { return platform::joinPath(env_.editorFolder, QString::fromLatin1(kHelpFileName)); }

QString MDIForm1::webPage(const char* path) const {
    const QString site = env_.siteAddress.isEmpty() ? QString::fromLatin1(kDefaultSiteAddress) : env_.siteAddress;
    return webPageAddress(site, QString::fromLatin1(path));
}

void MDIForm1::mnuHelpContents_Click() {
    platform::help().show(this, helpFile(), platform::HelpCommand::Contents, QString::fromLatin1(kProgramTitle));
}

void MDIForm1::mnuHelpSearch_Click() {
    platform::help().show(this, helpFile(), platform::HelpCommand::Search, QString::fromLatin1(kProgramTitle));
}

void MDIForm1::mnuGotoWeb_Click() { openWebPage(webPage(kProductPagePath)); }

void MDIForm1::mnuFeedback_Click() { openWebPage(webPage(kFeedbackPagePath)); }

void MDIForm1::openWebPage(const QString& address) {
    const platform::LaunchResult result = platform::launcher().launch({address, {}, {}, false});
    // Without a browser the user is told where to go; the editor and its menus carry on.
    if (result.status != platform::LaunchStatus::Started) message(platform::browserFailureText(address), true);
}

void MDIForm1::mnuAbout_Click() {
    // A splash still up from start-up becomes the About box; otherwise a new one opens.
    frmSplash* about = splash_ ? splash_.data() : new frmSplash(this);
    splash_ = about;
    about->showAsAbout();
}

void MDIForm1::showStartupSplash(frmSplash* shown) {
    splash_ = shown ? shown : new frmSplash;
    splash_->show();
}

void MDIForm1::armStartupSplash(int milliseconds) {
    if (!splash_) return;
    splash_->raise();  // above the main window that has just been shown
    splash_->armTimer(milliseconds);
}

frmSplash* MDIForm1::splash() const { return splash_; }

}  // namespace menuloom
