#include "effects_menu.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include "platform/path_text.h"

namespace textures {
namespace {

bool lessIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

EffectsMenuListing effectsMenuListing(const std::vector<EffectsFileEntry>& files) {
    struct Keyed {
        QString key;  // YYYYMMDD and the name without its extension
        QString fileName;
    };
    std::vector<Keyed> keys;
    for (const EffectsFileEntry& f : files)
        keys.push_back({f.modified.toString(QStringLiteral("yyyyMMdd")) + f.fileName.left(f.fileName.size() - 4), f.fileName});
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) { return lessIgnoringCase(a.key, b.key); });
    EffectsMenuListing listing;
    listing.more = keys.size() > 30;
    const std::size_t shown = std::min<std::size_t>(keys.size(), 30);
    std::vector<Keyed> newest(keys.end() - static_cast<std::ptrdiff_t>(shown), keys.end());
    for (Keyed& k : newest) k.key = k.key.mid(8);
    std::stable_sort(newest.begin(), newest.end(), [](const Keyed& a, const Keyed& b) { return lessIgnoringCase(a.key, b.key); });
    for (const Keyed& k : newest) {
        listing.names << k.key;
        listing.fileNames << k.fileName;
    }
    return listing;
}

std::vector<EffectsFileEntry> effectsFolderFiles(const QString& folder) {
    std::vector<EffectsFileEntry> out;
    const QFileInfoList infos = QDir(folder).entryInfoList({QStringLiteral("*.efx")}, QDir::Files);
    for (const QFileInfo& info : infos) out.push_back({info.fileName(), info.lastModified().date()});
    return out;
}

QString effectsMenuName(const QString& efxFile) {
    const QString name = platform::fileNameOf(efxFile);
    return name.left(name.size() - 4);
}

}  // namespace textures
