/*
 * Builds the https address of a designer web page from the host setting. isHostName checks the
 * host first, webPageUrl gives no address for a host it rejects, and badHostText gives the message
 * for that case.
 */
#include "web_pages.h"

namespace tintforge {

bool isHostName(const QString& host) {
    if (host.isEmpty() || host.size() > 253) return false;
    for (const QString& label : host.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > 63) return false;
        if (label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-'))) return false;
        // Non-ASCII letters and digits, which isLetterOrNumber accepts, fail the below-128 test.
        for (QChar c : label)
            if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-')))) return false;
    }
    return true;
}

std::optional<QUrl> webPageUrl(const QString& host, WebPage page) {
    if (!isHostName(host)) return std::nullopt;
    static const char* const paths[] = {"/tintforge/index.html", "/tintforge/tftutor1.html",
                                        "/tintforge/feedback.html"};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host.toLower());
    url.setPath(QString::fromLatin1(paths[static_cast<int>(page)]));
    if (!url.isValid()) return std::nullopt;
    return url;
}

QString badHostText(const QString& host) {
    return QStringLiteral("The web page cannot be opened: the web host setting \"") + host +
           QStringLiteral("\" is not a host name.");
}

}  // namespace tintforge
