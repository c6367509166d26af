#pragma once
// Cut, Copy and Paste of drawn objects: which content a command moves, the object list it
// keeps (lstClip) and the objects a paste adds.
#include <QString>
#include <QStringList>
#include <vector>

#include "designer/documents/model/template_document.h"

namespace documents {

// The only text the desktop's clipboard receives for copied objects; Paste takes the object path
// for exactly this text.
inline const QString kObjectMarker = QStringLiteral("(Tintforge Object)");
// Pasted objects lie this many pixels right of and below the copied ones.
inline constexpr int kPasteOffset = 8;

enum class ClipContent { CaptionText, Objects, Picture, Nothing };

struct ClipSituation {
    bool captionTyping = false;      // the caption box is the main window's active control, Tag "U"
    bool captionSelection = false;   // text is selected in the caption box
    bool document = false;           // a document window is active (not a browser, not none)
    bool drawnTemplateLayer = false; // a drawn template shows its Template layer
    int liveSelected = 0;            // selected objects that are neither hidden nor deleted
    bool markerOnClipboard = false;  // the clipboard's text is exactly the marker
    bool pictureOnClipboard = false;
};

// What each command moves. Copy takes the caption's text only when some is selected; Cut takes it
// in typing mode whatever is selected; Paste pastes text into the caption box in typing mode, even
// with no document.
ClipContent copyContent(const ClipSituation& s);
ClipContent cutContent(const ClipSituation& s);
ClipContent pasteContent(const ClipSituation& s);

// The selected objects that are live, as many as copyObjectLines() would carry.
int liveSelectedCount(const TemplateDocument& doc, const std::vector<int>& selection);

// lstClip for the selection: one entry per live selected object, its index as five digits, a
// colon and its object line, sorted by text (so in index order). Hidden and deleted objects and
// indices out of range are left out.
QStringList copyObjectLines(const TemplateDocument& doc, const std::vector<int>& selection);

// Adds one object per lstClip entry, in list order, after the last object: a copy of the
// prototype read from the entry's seventh character on, kPasteOffset pixels off the copied
// object, shown. Returns the new indices; the last one becomes current. Entries are read as
// the object line's reader reads them (a short entry keeps the prototype's values).
std::vector<int> pasteObjectLines(TemplateDocument& doc, const QStringList& lstClip, const QStringList& fontNames);

}  // namespace documents
