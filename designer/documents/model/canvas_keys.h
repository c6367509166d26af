#pragma once
// The keys of a document's layer pictures: what a key does to the drawn objects, the selection
// and the edit rectangle, and what the window must do besides. No widgets: the window turns its
// key events into key codes and applies the result.
#include <QChar>
#include <QString>
#include <functional>
#include <optional>

#include "designer/documents/model/canvas_controller.h"
#include "designer/documents/model/template_document.h"

namespace documents {

// Key codes the rules name (the numbers of the keys' virtual-key codes).
enum CanvasKey : int {
    KeyBackspace = 8,
    KeyShift = 16,
    KeyCtrl = 17,
    KeyAlt = 18,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
};
// The code of a Qt key (Qt::Key), 0 for a key the canvas leaves alone. Letters (as capitals),
// digits and the space keep their character codes; the named keys above take theirs.
int canvasKeyCode(int qtKey);

// Keys of one kind pressed one after another make one undo step: arrow nudges, or caption
// clears. A burst ends at a key of another kind, at a key release that is not an auto-repeat,
// and at any other command that records an undo snapshot (the window calls end()).
struct KeyBurst {
    enum Kind { None, Nudge, CaptionClear };
    Kind kind = None;
    void end() { kind = None; }
};

// What the key handler reads of the main window.
struct CanvasKeyInput {
    int keyCode = 0;
    int shift = 0;               // modifier bits
    bool captionTyping = true;   // the caption box's Tag is "U": typing may start a caption
    int fontSizeEntry = -1;      // the font-size list's selected entry, -1 for none
    int fontSizeEntries = 0;     // its number of entries
};

// What the window does after the key changed the document; the markers and handles the key
// hides or shows are the canvas controller's, changed in place.
struct CanvasKeyResult {
    bool endShapeCreation = false;  // CreatingShape = False, before the selection is cleared
    bool selectNone = false;        // SelectNone
    bool dirty = false;             // Dirty = -1
    bool redraw = false;            // the objects changed: the Template layer is drawn again
    bool focusCanvas = false;       // the Template layer takes the focus again
    bool captionBoxFollows = false; // the caption box shows the current object's caption again
    std::optional<int> fontSizeEntry;    // select this font-size entry; the list applies it
    std::optional<QString> captionTag;   // the caption box's new Tag
    std::optional<QChar> startCaption;   // the caption box takes this character and the focus
};

// Records an object-undo snapshot of the document as it is, under a label.
using SnapshotRecorder = std::function<void(const QString& label)>;

// A key pressed on a layer picture. Changes the objects and the edit rectangle of the
// controller's document, its selection, markers and handles, calls `snapshot` before the first
// change it records, and keeps `burst` up to date.
CanvasKeyResult canvasKeyDown(CanvasController& canvas, KeyBurst& burst, const CanvasKeyInput& in,
                              const SnapshotRecorder& snapshot);

// A key released on a layer picture: Ctrl gives typing back to the caption box; a release that
// is not an auto-repeat ends the burst.
CanvasKeyResult canvasKeyUp(KeyBurst& burst, int keyCode, bool autoRepeat);

}  // namespace documents
