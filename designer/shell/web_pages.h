#pragma once
// The designer's pages on the web: a fixed https scheme, the host from the settings and fixed
// paths.
#include <QString>
#include <QUrl>
#include <optional>

namespace tintforge {

enum class WebPage { Product, Tutorial, Feedback };

// The host the pages are on when no other is set.
inline constexpr auto kDefaultWebHost = "www.dozudar.example";
// Where the host setting is kept: a string value under the current user's key of the designer.
inline constexpr auto kWebHostKey = "Software\\Dozudar\\Tintforge";
inline constexpr auto kWebHostName = "WebHost";

// A host name: dot-separated labels of letters, digits and hyphens, none empty, none longer
// than 63 characters or beginning or ending with a hyphen, 253 characters at most.
bool isHostName(const QString& host);

// The page's address on `host`; none when the host is not a host name.
std::optional<QUrl> webPageUrl(const QString& host, WebPage page);

// What it says when the host setting is not a host name.
QString badHostText(const QString& host);

}  // namespace tintforge
