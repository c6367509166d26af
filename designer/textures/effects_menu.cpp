/*
 * Builds the Effects menu listing and the Effects Browser items from the *.efx files of a list of
 * folders. effectsFolderFiles gathers each file name once, earlier folders first;
 * effectsMenuListing keeps the 30 newest by day and orders them by name; effectsBrowserItems
 * orders all of them by name.
 */
#include "effects_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include "platform/path_text.h"

namespace textures {
namespace {

bool lessIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

// The key puts the day as yyyyMMdd before the name less its last four characters, so the ascending
// sort puts later days last and the final 30 entries are the newest.
EffectsMenuListing effectsMenuListing(const std::vector<EffectsFileEntry>& files) {
    struct Keyed {
        QString key;  // YYYYMMDD and the name without its extension
        QString fileName;
        QString path;
    };
    std::vector<Keyed> keys;
    for (const EffectsFileEntry& f : files)
        keys.push_back({f.modified.toString(QStringLiteral("yyyyMMdd")) + f.fileName.left(f.fileName.size() - 4), f.fileName,
                        f.path});
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return lessIgnoringCase(a.key, b.key); });
    EffectsMenuListing listing;
    listing.more = keys.size() > 30;
    const std::size_t shown = std::min<std::size_t>(keys.size(), 30);
    std::vector<Keyed> newest(keys.end() - static_cast<std::ptrdiff_t>(shown), keys.end());
    // mid(8) drops the eight date digits, so the second sort orders by name alone; being stable,
    // it keeps the day order among names equal ignoring case.
    for (Keyed& k : newest) k.key = k.key.mid(8);
    std::stable_sort(newest.begin(), newest.end(), [](const Keyed& a, const Keyed& b) { return lessIgnoringCase(a.key, b.key); });
    for (const Keyed& k : newest) {
        listing.names << k.key;
        listing.fileNames << k.fileName;
        listing.paths << k.path;
    }
    return listing;
}

std::vector<EffectsFileEntry> effectsFolderFiles(const QStringList& folders) {
    std::vector<EffectsFileEntry> out;
    QSet<QString> listed;
    QSet<QString> seenFolders;
    for (const QString& folder : folders) {
        // Comparing canonical paths reads a folder named twice only once; a folder that does not
        // exist has an empty canonical path and is skipped.
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty() || seenFolders.contains(canonical)) continue;
        seenFolders.insert(canonical);
        const QFileInfoList infos = QDir(folder).entryInfoList({QStringLiteral("*.efx")}, QDir::Files);
        for (const QFileInfo& info : infos) {
            // File names are compared exactly, letter case included, so only the first folder's
            // file of a name is kept.
            if (listed.contains(info.fileName())) continue;
            listed.insert(info.fileName());
            out.push_back({info.fileName(), info.lastModified().date(), info.filePath()});
        }
    }
    return out;
}

std::vector<EffectsBrowserItem> effectsBrowserItems(const QStringList& folders) {
    std::vector<EffectsBrowserItem> items;
    for (const EffectsFileEntry& e : effectsFolderFiles(folders))
        items.push_back({e.fileName.left(e.fileName.size() - 4), e.path});
    std::stable_sort(items.begin(), items.end(), [](const EffectsBrowserItem& a, const EffectsBrowserItem& b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        // Names equal ignoring case fall back to a case-sensitive comparison, giving them a fixed
        // order.
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return items;
}

int currentEffectsItem(const std::vector<EffectsBrowserItem>& items, const QString& efxFile) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].path == efxFile) return int(i);
    // Also 0 when items is empty.
    return 0;
}

QString effectsMenuName(const QString& efxFile) {
    const QString name = platform::fileNameOf(efxFile);
    return name.left(name.size() - 4);
}

}  // namespace textures
