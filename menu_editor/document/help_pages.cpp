#include "help_pages.h"

namespace menuloom {

QString webPageAddress(const QString& site, const QString& path) {
    QString base = site.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}

QString browserFailureMessage(const QString& address) {
    return QStringLiteral("Could not launch Web Browser. Please start you web browser and point it to:\r\r") + address;
}

}  // namespace menuloom
