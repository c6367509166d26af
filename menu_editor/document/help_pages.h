#pragma once
// The editor's help file and the product's web pages.
#include <QString>

namespace platform {
class KeyStore;
}

namespace menuloom {

// The help, HTML in the program folder.
inline constexpr auto kHelpFileName = "Brisvan.html";

// The site's address (scheme and host) is a setting; this is what it is when none is set.
inline constexpr auto kDefaultSiteAddress = "https://brisvan.dozudar.example";
inline constexpr auto kProductPagePath = "/autorun/brisvan.html";
inline constexpr auto kFeedbackPagePath = "/autorun/feedback.html";

// Where the site address is kept: a string value under the current user's key of the editor.
inline constexpr auto kSiteSettingKey = "Software\\Dozudar\\Brisvan Menu Editor";
inline constexpr auto kSiteSettingName = "SiteAddress";
// The site address the store holds, or the default when none (or an empty one) is set.
QString siteAddressSetting(const platform::KeyStore& store);

// The site address followed by the path, without a doubled or missing slash between them.
QString webPageAddress(const QString& site, const QString& path);

}  // namespace menuloom
