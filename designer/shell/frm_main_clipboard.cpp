// Edit > Cut, Copy and Paste: the caption box's text, the selected objects of a drawn template,
// or the shown layer's picture, through the desktop's clipboard.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QValidator>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/canvas_keys.h"
#include "designer/documents/model/object_clipboard.h"
#include "designer/documents/paste_special.h"
#include "designer/program_info.h"
#include "designer/shell/frm_main.h"
#include "platform/basic_types.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/ui.h"

namespace tintforge {

using documents::ClipContent;

namespace {

// A drawn template is a native template (TemplateType 0) with the Template tab (1) selected.
bool showsDrawnTemplate(const frmDocument& doc) { return doc.model.TemplateType == 0 && doc.selectedTab() == 1; }

// The caption box takes only what a caption can hold, typed or pasted.
class CaptionFilter final : public QValidator {
public:
    using QValidator::QValidator;
    // Always returns Acceptable. The input is replaced in place by sanitizeCaption's result rather
    // than the edit being refused.
    State validate(QString& input, int&) const override {
        input = documents::sanitizeCaption(input);
        return Acceptable;
    }
};

// The caption box's key presses go to Text2_KeyDown before the box takes them.
class CaptionKeys final : public QObject {
public:
    CaptionKeys(frmMain& w, QObject* parent) : QObject(parent), w_(w) {}
    // Passes every event on to the base filter, so after Text2_KeyDown has seen a key press the
    // box still receives it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Qt's key code and modifier flags are translated into the canvas's own key code and
            // shift bits.
            w_.Text2_KeyDown(documents::canvasKeyCode(key->key()), documents::canvasShiftBits(static_cast<int>(key->modifiers())));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmMain& w_;
};

}  // namespace

// The three actions are inserted in order before `before`, and each triggers its frmMain handler
// through a pointer to member.
void frmMain::addClipboardCommands(QMenu* edit, QAction* before) {
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
        void (frmMain::*handler)();
    } items[] = {{"mnuEditCut", "Cu&t", "Ctrl+X", &frmMain::mnuEditCut_Click},
                 {"mnuEditCopy", "&Copy", "Ctrl+C", &frmMain::mnuEditCopy_Click},
                 {"mnuEditPaste", "&Paste", "Ctrl+V", &frmMain::mnuEditPaste_Click}};
    for (const auto& item : items) {
        auto* a = new QAction(QString::fromLatin1(item.caption), edit);
        a->setObjectName(QString::fromLatin1(item.name));
        a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        connect(a, &QAction::triggered, this, item.handler);
        edit->insertAction(before, a);
    }
    // Every focus change in the application passes through trackActiveControl, which keeps
    // activeControl_ current for captionTyping.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { trackActiveControl(now); });
}

// The filter and the key watcher are both parented to Text2, so they are deleted along with it.
void frmMain::watchCaptionBox() {
    Text2->setValidator(new CaptionFilter(Text2));
    Text2->installEventFilter(new CaptionKeys(*this, Text2));
}

// Typing mode: the caption box is the main window's active control and its Tag is "U" (Ctrl
// held on the canvas makes it "L").
bool frmMain::captionTyping() const { return Text2 && activeControl_ == Text2 && text2Tag_ == QLatin1String("U"); }

// Records only widgets inside the main window and outside the MDI area. Moving focus into a
// document window leaves activeControl_ unchanged.
void frmMain::trackActiveControl(QWidget* now) {
    if (now && isAncestorOf(now) && !mdi->isAncestorOf(now)) activeControl_ = now;
}

// Gathers everything that copyContent, cutContent and pasteContent decide from. When there is no
// document, the document fields keep their defaults.
documents::ClipSituation frmMain::clipSituation() const {
    documents::ClipSituation s;
    s.captionTyping = captionTyping();
    s.captionSelection = Text2 && Text2->hasSelectedText();
    const frmDocument* doc = activeDocument();
    s.document = doc != nullptr;
    if (doc) {
        s.drawnTemplateLayer = showsDrawnTemplate(*doc);
        s.liveSelected = documents::liveSelectedCount(doc->model, doc->canvas.selList);
    }
    const platform::Clipboard& clip = platform::clipboard();
    const QString text = clip.text();
    // Copied objects are recognised on the clipboard only by this marker text; the object lines
    // themselves are kept in lstClip.
    s.markerOnClipboard = text == documents::kObjectMarker;
    s.pictureOnClipboard = !clip.image().isNull();
    return s;
}

// The shown layer's picture; a drawn template is flattened into its Template picture first.
QImage frmMain::shownLayerPicture(frmDocument& doc) {
    if (showsDrawnTemplate(doc)) PrintScreen(1);
    return doc.Picture1(doc.selectedTab());
}

void frmMain::mnuEditCopy_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    const documents::ClipSituation s = clipSituation();
    platform::Clipboard& clip = platform::clipboard();
    // The clipboard is cleared first, so the Nothing case leaves it empty.
    clip.clear();
    switch (documents::copyContent(s)) {
    case ClipContent::CaptionText: clip.setText(Text2->selectedText()); break;
    case ClipContent::Objects:
        // After this, activeControl_ is no longer Text2, so captionTyping reads false.
        activeControl_ = imgZoom;
        lstClip = documents::copyObjectLines(doc->model, doc->canvas.selList);
        clip.clear();
        clip.setText(documents::kObjectMarker);
        break;
    case ClipContent::Picture: clip.setImage(shownLayerPicture(*doc)); break;
    case ClipContent::Nothing: break;
    }
}

// For caption text, the selection is copied and then deleted from the box. Every other case takes
// an undo snapshot of the shown tab first.
void frmMain::mnuEditCut_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    const documents::ClipSituation s = clipSituation();
    platform::Clipboard& clip = platform::clipboard();
    clip.clear();
    const ClipContent content = documents::cutContent(s);
    if (content == ClipContent::CaptionText) {
        clip.setText(Text2->selectedText());
        if (Text2->hasSelectedText()) Text2->del();
        return;
    }
    const int n = doc->selectedTab();
    Fnc_UndoMake(n);
    if (content == ClipContent::Objects) {
        lstClip = documents::copyObjectLines(doc->model, doc->canvas.selList);
        // The objects are removed by sending a Delete key press to the canvas, which reuses the
        // document's own delete path.
        doc->Picture1_KeyDown(1, documents::KeyDelete, 0);
        clip.clear();
        clip.setText(documents::kObjectMarker);
        return;
    }
    clip.setImage(shownLayerPicture(*doc));
    // The picture is placed on the clipboard before the layer is cleared.
    doc->clearLayerPicture(n);
}

void frmMain::mnuEditPaste_Click() {
    const documents::ClipSituation s = clipSituation();
    platform::Clipboard& clip = platform::clipboard();
    switch (documents::pasteContent(s)) {
    case ClipContent::CaptionText:
        // The box's filter and change handler take it as they take typing.
        Text2->insert(documents::sanitizeCaption(clip.text()));
        return;
    case ClipContent::Objects: pasteObjects(*activeDocument()); return;
    case ClipContent::Picture: pastePicture(*activeDocument(), clip.image()); return;
    case ClipContent::Nothing: return;
    }
}

// The selection is cleared and undo is recorded before the lines are added. The new indices are
// appended after SelectNone, so only the pasted objects end up selected.
void frmMain::pasteObjects(frmDocument& doc) {
    doc.SelectNone();
    doc.UndoObjMake(1, QStringLiteral("Paste"));
    const std::vector<int> added = documents::pasteObjectLines(doc.model, lstClip, fontNames());
    doc.model.DrawAll();
    doc.canvas.TextSize();
    doc.canvas.selList.insert(doc.canvas.selList.end(), added.begin(), added.end());
    doc.canvas.ShowSels(false);
    doc.Dirty = platform::kTrue;
    doc.canvas.ShowSelBox(true);
    doc.redrawTemplate();
    AssertDrawTools();
    focusDocument(doc);
}

// Pasting onto tab 1 of a native template first asks to convert it, and Cancel changes nothing.
// Conversion keeps only the first object, makes the template an image template and sets draw tool
// 2.
void frmMain::pastePicture(frmDocument& doc, const QImage& picture) {
    const int n = doc.selectedTab();
    if (n == 1 && doc.model.TemplateType == 0) {
        const platform::MsgResult answer = platform::ui().message(
            this,
            QStringLiteral("You are trying to paste an image over a native template.\n"
                           "Do you wish to convert to an image template?\n\nThis change cannot be undone."),
            platform::MsgButtons::OkCancel, platform::MsgIcon::Question, kProgramTitle);
        if (answer != platform::MsgResult::Ok) return;
        doc.SelectNone();
        doc.model.objects.resize(1);
        doc.model.ObjIndex = 0;
        doc.model.TemplateType = 1;
        state.DrawTool = 2;
        platform::pumpEvents();
        AssertDrawTools();
    }
    // Tab 1 is replaced directly, with no undo snapshot and no blending. The other tabs record
    // undo and are merged with pastedIntoLayer using NoOperation.
    if (n == 1) {
        doc.setLayerPicture(1, picture);
        return;
    }
    Fnc_UndoMake(n);
    doc.setLayerPicture(n, pastedIntoLayer(doc.Picture1(n), picture, PasteMode::NoOperation));
    // Pasting into layer 2 also switches the automatic texture off.
    if (n == 2) switchOffAutoTexture();
}

// Ctrl in the caption box empties a clipboard whose text begins with "TFObj".
void frmMain::Text2_KeyDown(int KeyCode, int Shift) {
    (void)Shift;
    // Only the Ctrl key is checked, and Shift is ignored. The clipboard's text must begin with
    // those five characters for it to be emptied.
    if (KeyCode == documents::KeyCtrl && platform::clipboard().text().left(5) == QLatin1String("TFObj"))
        platform::clipboard().clear();
}

}  // namespace tintforge
