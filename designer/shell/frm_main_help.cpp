// Help > Contents and Search For Help On, and the three web pages.
#include "designer/program_info.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/web_pages.h"
#include "platform/help.h"
#include "platform/key_store.h"
#include "platform/launcher.h"
#include "platform/ui.h"

namespace tintforge {

namespace {

constexpr int32_t kCurrentUser = static_cast<int32_t>(0x80000001u);

// The host setting, or the default host when none (or an empty one) is set.
QString webHostSetting() {
    const QString host = platform::KeyStore::instance()
                             .text(kCurrentUser, QString::fromLatin1(kWebHostKey), QString::fromLatin1(kWebHostName))
                             .value_or(QString())
                             .trimmed();
    return host.isEmpty() ? QString::fromLatin1(kDefaultWebHost) : host;
}

}  // namespace

void frmMain::mnuHelpContents_Click() {
    // The help service reports a file it cannot read by its description.
    platform::help().show(this, helpFile, platform::HelpCommand::Contents, kProgramTitle);
}

void frmMain::mnuHelpSearchForHelpOn_Click() {
    platform::help().show(this, helpFile, platform::HelpCommand::Search, kProgramTitle, QStringLiteral("index"));
}

void frmMain::openWebPage(int page) {
    const QString host = webHostSetting();
    const std::optional<QUrl> url = webPageUrl(host, static_cast<WebPage>(page));
    if (!url) {
        platform::ui().message(this, badHostText(host), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                               kProgramTitle);
        return;
    }
    const QString address = url->toString();
    const platform::LaunchResult result = platform::launcher().launch({address, {}, {}, false});
    // Without a browser the user is told where to go; the designer carries on.
    if (result.status != platform::LaunchStatus::Started)
        platform::ui().message(this, platform::browserFailureText(address), platform::MsgButtons::Ok,
                               platform::MsgIcon::Exclamation, kProgramTitle);
}

}  // namespace tintforge
