#include "help_pages.h"

#include "platform/cp1252.h"
#include "platform/key_store.h"

namespace menuloom {

namespace {
constexpr int32_t kCurrentUser = static_cast<int32_t>(0x80000001u);
}

QString siteAddressSetting(const platform::KeyStore& store) {
    const auto value = store.value(kCurrentUser, QString::fromLatin1(kSiteSettingKey), QString::fromLatin1(kSiteSettingName));
    if (value && (value->type == platform::KeyValueType::String || value->type == platform::KeyValueType::ExpandString)) {
        QByteArray data = value->data;
        if (data.endsWith('\0')) data.chop(1);
        const QString site = platform::fromCp1252(data).trimmed();
        if (!site.isEmpty()) return site;
    }
    return QString::fromLatin1(kDefaultSiteAddress);
}

QString webPageAddress(const QString& site, const QString& path) {
    QString base = site.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}

QString browserFailureMessage(const QString& address) {
    return QStringLiteral("Could not launch Web Browser. Please start you web browser and point it to:\r\r") + address;
}

}  // namespace menuloom
