/*
 * Decides what Cut, Copy and Paste move for a given ClipSituation, and turns selected objects into
 * clipboard entries and back. copyObjectLines writes each live selected object with the clipboard
 * prefix through GetClipIt; pasteObjectLines appends one object per entry through NewObject and
 * reads the entry into it with SetClipit.
 */
#include "designer/documents/model/object_clipboard.h"

#include <algorithm>

#include "designer/documents/model/object_line.h"

namespace documents {

ClipContent copyContent(const ClipSituation& s) {
    if (!s.document) return ClipContent::Nothing;
    if (s.captionTyping && s.captionSelection) return ClipContent::CaptionText;
    if (s.drawnTemplateLayer && s.liveSelected > 0) return ClipContent::Objects;
    return ClipContent::Picture;
}

ClipContent cutContent(const ClipSituation& s) {
    if (!s.document) return ClipContent::Nothing;
    if (s.captionTyping) return ClipContent::CaptionText;
    if (s.drawnTemplateLayer && s.liveSelected > 0) return ClipContent::Objects;
    return ClipContent::Picture;
}

ClipContent pasteContent(const ClipSituation& s) {
    if (s.captionTyping) return ClipContent::CaptionText;
    if (!s.document) return ClipContent::Nothing;
    if (s.markerOnClipboard) return ClipContent::Objects;
    if (s.pictureOnClipboard) return ClipContent::Picture;
    return ClipContent::Nothing;
}

int liveSelectedCount(const TemplateDocument& doc, const std::vector<int>& selection) {
    return static_cast<int>(std::count_if(selection.begin(), selection.end(), [&doc](int i) { return doc.isLive(i); }));
}

QStringList copyObjectLines(const TemplateDocument& doc, const std::vector<int>& selection) {
    QStringList lines;
    for (int i : selection)
        if (doc.isLive(i)) lines << GetClipIt(doc, i, kItemClipboard);
    lines.removeDuplicates();
    // The index is zero-padded to five digits, so text order is index order: "00009:" sorts before
    // "00010:".
    lines.sort();
    return lines;
}

std::vector<int> pasteObjectLines(TemplateDocument& doc, const QStringList& lstClip, const QStringList& fontNames) {
    std::vector<int> added;
    for (const QString& entry : lstClip) {
        const int n = doc.NewObject();
        TemplateObject& o = doc.object(n);
        // mid(6) skips the five index digits and the colon. The entry is read as a version 4 line,
        // with its font name, and whatever SetClipit cannot read keeps the prototype's values that
        // NewObject copied.
        SetClipit(o, entry.mid(6), 4, kPasteOffset, fontNames);
        // NewObject leaves the object invisible and SetClipit does no layout, so the object is
        // shown here.
        o.imgObject.visible = true;
        o.imgObject.deleted = false;
        added.push_back(n);
    }
    // With an empty lstClip this still makes the last existing object current, or none (0) when
    // there are no objects.
    doc.ObjIndex = doc.ObjCnt();
    return added;
}

}  // namespace documents
