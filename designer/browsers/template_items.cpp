/*
 * Lists the templates folder's .tpl and .bmp files as items, names each item's thumbnail after it,
 * decides which thumbnails Update must redraw, and deletes thumbnail files that no item claims.
 * runUpdate ties these together. It lists the thumbnail folder once into a FolderIndex, asks
 * updateNeed about each item using the path that thumbnailPath finds there, and leaves the
 * rendering to the caller's select callback. The `loaded` vector is shared with the caller and
 * indexed like `items`. Orphan removal runs last, after every selected render has had its turn.
 */
#include "designer/browsers/template_items.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "platform/folders.h"
#include "platform/plain_files.h"

namespace browsers {

std::vector<TemplateItem> listTemplateItems(const QString& folder) {
    std::vector<TemplateItem> items;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString fileName = entry.fileName();
        const QString lower = fileName.toLower();
        // The test runs on the lower-case copy, so "A.TPL" passes while fileName keeps its own
        // case.
        if (!lower.endsWith(QLatin1String(".tpl")) && !lower.endsWith(QLatin1String(".bmp"))) continue;
        TemplateItem item;
        item.fileName = fileName;
        // Drops the dot and the three-letter extension: "Logo.Tpl" gives the name "Logo".
        item.name = fileName.left(fileName.size() - 4);
        item.kind = lower.right(3);
        items.push_back(item);
    }
    // NoSort leaves the listing order to the file system; the exact comparison breaks case-only
    // ties, so "a.tpl" and "A.tpl" always come out in one fixed order.
    std::sort(items.begin(), items.end(), [](const TemplateItem& a, const TemplateItem& b) {
        const int c = a.fileName.compare(b.fileName, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.fileName < b.fileName;
    });
    return items;
}

QString thumbnailFileName(const TemplateItem& item) { return item.name + QStringLiteral(".bmp"); }

QString thumbnailPath(const platform::FolderIndex& thumbnails, const TemplateItem& item) {
    const QString found = thumbnails.find(thumbnailFileName(item));
    // With no match on disk, the exact name inside the folder is returned, which is where a render
    // writes the new file.
    return found.isEmpty() ? platform::joinPath(thumbnails.folder(), thumbnailFileName(item)) : found;
}

UpdateNeed updateNeed(bool thumbnailLoaded, const QString& itemFile, const QString& thumbnailFile) {
    const QFileInfo item(itemFile);
    // A vanished item is Gone before anything else is checked, so Update never renders a file that
    // is not there.
    if (!item.isFile()) return UpdateNeed::Gone;
    if (!thumbnailLoaded) return UpdateNeed::Render;
    const QFileInfo thumbnail(thumbnailFile);
    if (!thumbnail.isFile()) return UpdateNeed::Render;
    const QDateTime itemTime = item.lastModified();
    const QDateTime thumbnailTime = thumbnail.lastModified();
    // An unreadable item time counts as gone, and an unreadable thumbnail time counts as stale.
    // Equal times keep the thumbnail.
    if (!itemTime.isValid()) return UpdateNeed::Gone;
    if (!thumbnailTime.isValid() || thumbnailTime < itemTime) return UpdateNeed::Render;
    return UpdateNeed::Keep;
}

int removeOrphanThumbnails(const QString& thumbnailFolder, const std::vector<TemplateItem>& items) {
    QSet<QString> kept;
    // The set holds lower-case names, so "LOGO.BMP" on disk still belongs to the item "Logo" and
    // survives.
    for (const TemplateItem& item : items) kept.insert(thumbnailFileName(item).toLower());
    int removed = 0;
    for (const QString& name : platform::regularFileNames(thumbnailFolder)) {
        const QString lower = name.toLower();
        if (!lower.endsWith(QLatin1String(".bmp")) || kept.contains(lower)) continue;
        if (platform::removeRegularFile(thumbnailFolder, name) == platform::RemoveOutcome::Removed) ++removed;
    }
    return removed;
}

UpdateCounts runUpdate(const std::vector<TemplateItem>& items, std::vector<bool>& loaded, int current,
                       const QString& templatesFolder, const QString& thumbnailFolder,
                       const std::function<void(int)>& select) {
    UpdateCounts counts;
    const platform::FolderIndex thumbnails(thumbnailFolder);
    // Sizes the marks to the items; entries added here start as not loaded.
    loaded.resize(items.size(), false);
    // Clearing the current item's mark makes updateNeed answer Render for it unless its file is
    // gone, so it is always redrawn and counted. For example, with three fresh items and current
    // 1, updated is 1.
    if (current >= 0 && static_cast<size_t>(current) < loaded.size()) loaded[static_cast<size_t>(current)] = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const QString file = platform::joinPath(templatesFolder, items[i].fileName);
        if (updateNeed(loaded[i], file, thumbnailPath(thumbnails, items[i])) != UpdateNeed::Render) continue;
        loaded[i] = false;
        ++counts.updated;
        select(static_cast<int>(i));
    }
    // The loop moved the selection through the stale items, so it is put back on the current one.
    if (current >= 0 && static_cast<size_t>(current) < items.size()) select(current);
    counts.removed = removeOrphanThumbnails(thumbnailFolder, items);
    return counts;
}

// For example, (2, 5) gives "Update Complete.", a blank line, "2 updated." and "5 removed.".
QString updateCompleteText(int updated, int removed) {
    return QStringLiteral("Update Complete.\n\n%1 updated.\n%2 removed.").arg(updated).arg(removed);
}

}  // namespace browsers
