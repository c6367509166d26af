#pragma once
// The Template Browser's items (the templates and bitmaps of the templates folder), their
// thumbnail files, and the rules of its Update: which thumbnails are stale, which are removed.
// No widgets.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/file_lookup.h"

namespace browsers {

struct TemplateItem {
    QString fileName;  // as the folder holds it
    QString name;      // the file name less its last four characters: caption and tooltip
    QString kind;      // the extension in lower case, "tpl" or "bmp": the caption's tag
    bool isTemplate() const { return kind == QLatin1String("tpl"); }
};

// Every file of the folder whose extension is "tpl" or "bmp" in any letter case, sorted by the
// whole file name without regard to case (templates and bitmaps mixed; names equal but for
// case in their exact order). Folders, hidden files and other names are left out.
std::vector<TemplateItem> listTemplateItems(const QString& folder);

// The item's thumbnail file name: name & ".bmp". A template and a bitmap of one name share it.
QString thumbnailFileName(const TemplateItem& item);

// The path of the item's thumbnail in the thumbnail folder, listed once in `thumbnails` for all
// the items: the exact name when it exists, else an existing file whose name matches it without
// regard to case, else the exact name (where a render writes it).
QString thumbnailPath(const platform::FolderIndex& thumbnails, const TemplateItem& item);

// What Update does with an item.
enum class UpdateNeed {
    Keep,    // its thumbnail is loaded and not older than its file
    Render,  // no thumbnail loaded, no thumbnail file, or one older than the item's file
    Gone,    // the item's own file has vanished: it is left as it is
};
UpdateNeed updateNeed(bool thumbnailLoaded, const QString& itemFile, const QString& thumbnailFile);

// Removes the regular files ending in ".bmp" (any case) directly inside the thumbnail folder
// whose name, in lower case, is no item's thumbnail file name in lower case. Links, folders and
// files that vanish meanwhile are passed by. Returns how many were removed.
int removeOrphanThumbnails(const QString& thumbnailFolder, const std::vector<TemplateItem>& items);

struct UpdateCounts {
    int updated = 0;
    int removed = 0;
};

// Update, the thumbnail folder listed once: the current item's thumbnail is always made again; every item whose updateNeed is
// Render is marked not loaded, counted and selected through `select` (which renders it and
// marks it loaded); then the current item is selected again, and the orphan thumbnails are
// removed. `loaded` holds each item's "thumbnail loaded" mark.
UpdateCounts runUpdate(const std::vector<TemplateItem>& items, std::vector<bool>& loaded, int current,
                       const QString& templatesFolder, const QString& thumbnailFolder,
                       const std::function<void(int)>& select);

// "Update Complete.", a blank line, "<n> updated." and "<m> removed." on lines of their own.
QString updateCompleteText(int updated, int removed);

}  // namespace browsers
