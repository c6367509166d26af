#include "effects_menu.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace textures {
namespace {

bool lessIgnoringCase(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

EffectsMenuListing effectsMenuListing(const std::vector<EffectsFileEntry>& files) {
    QStringList keys;
    for (const EffectsFileEntry& f : files)
        keys << f.modified.toString(QStringLiteral("yyyyMMdd")) + f.fileName.left(f.fileName.size() - 4);
    std::sort(keys.begin(), keys.end(), lessIgnoringCase);
    EffectsMenuListing listing;
    listing.more = keys.size() > 30;
    for (qsizetype i = keys.size() - 1; i >= 0 && listing.names.size() < 30; --i) listing.names << keys[i].mid(8);
    std::sort(listing.names.begin(), listing.names.end(), lessIgnoringCase);
    return listing;
}

std::vector<EffectsFileEntry> effectsFolderFiles(const QString& folder) {
    std::vector<EffectsFileEntry> out;
    const QFileInfoList infos = QDir(folder).entryInfoList({QStringLiteral("*.efx")}, QDir::Files);
    for (const QFileInfo& info : infos) out.push_back({info.fileName(), info.lastModified().date()});
    return out;
}

QString effectsMenuName(const QString& efxFile) {
    const qsizetype cut = std::max(efxFile.lastIndexOf(QLatin1Char('/')), efxFile.lastIndexOf(QLatin1Char('\\')));
    const QString name = efxFile.mid(cut + 1);
    return name.left(name.size() - 4);
}

}  // namespace textures
