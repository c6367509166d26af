// Help > Contents and Search For Help On, and the three web pages.
#include "designer/program_info.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/web_pages.h"
#include "platform/cp1252.h"
#include "platform/help.h"
#include "platform/key_store.h"
#include "platform/launcher.h"
#include "platform/ui.h"

namespace tintforge {

namespace {

constexpr int32_t kCurrentUser = static_cast<int32_t>(0x80000001u);

// The host setting, or the default host when none (or an empty one) is set.
QString webHostSetting() {
    const auto value = platform::KeyStore::instance().value(kCurrentUser, QString::fromLatin1(kWebHostKey),
                                                            QString::fromLatin1(kWebHostName));
    if (value && (value->type == platform::KeyValueType::String || value->type == platform::KeyValueType::ExpandString)) {
        QByteArray data = value->data;
        if (data.endsWith('\0')) data.chop(1);
        const QString host = platform::fromCp1252(data).trimmed();
        if (!host.isEmpty()) return host;
    }
    return QString::fromLatin1(kDefaultWebHost);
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
        platform::ui().message(this, browserFailureText(address), platform::MsgButtons::Ok,
                               platform::MsgIcon::Exclamation, kProgramTitle);
}

}  // namespace tintforge
