/*
 * Gives the web site address from the user's settings store and joins it with page paths.
 */
#include "help_pages.h"

#include "platform/key_store.h"

namespace menuloom {

namespace {
constexpr int32_t kCurrentUser = static_cast<int32_t>(0x80000001u);
}

QString siteAddressSetting(const platform::KeyStore& store) {
    const QString site =
        store.text(kCurrentUser, QString::fromLatin1(kSiteSettingKey), QString::fromLatin1(kSiteSettingName))
            .value_or(QString())
            .trimmed();
    return site.isEmpty() ? QString::fromLatin1(kDefaultSiteAddress) : site;
}

QString webPageAddress(const QString& site, const QString& path) {
    QString base = site.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    // Trailing slashes are stripped, then exactly one is put before the path: "site//" with
    // "p.html" or "/p.html" both give "site/p.html".
    return path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}

}  // namespace menuloom
