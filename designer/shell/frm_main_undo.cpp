// Image undo and redo of the active document's layers.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"

namespace tintforge {
namespace {

// A text box's own undo and redo are not its own: its edits are the document's, which Edit >
// Undo takes back one at a time. The keys go by the box to the menu's shortcut, and the box's
// context menu offers the menu's Undo and Redo in place of its own.
class UndoToEditMenu final : public QObject {
public:
    UndoToEditMenu(frmMain& w, QAction* undo, QAction* redo) : QObject(&w), w_(w), undo_(undo), redo_(redo) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            auto* box = qobject_cast<QLineEdit*>(watched);
            if (!box || !box->isEnabled()) return QObject::eventFilter(watched, event);
            showMenu(*box, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo)) return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }

private:
    // The box's own menu with Undo and Redo of the Edit menu first, offered as the Edit menu
    // offers them; a read-only box, which has none of its own, gets them apart from the rest.
    void showMenu(QLineEdit& box, QPoint at) const {
        QMenu* menu = box.createStandardContextMenu();
        const QList<QAction*> own = menu->actions();
        QAction* next = own.value(0);
        if (!next || !isEntry(next, "&Undo")) next = menu->insertSeparator(next);
        const struct {
            QAction* item;
            const char* caption;
            bool redo;
        } entries[] = {{undo_, "&Undo", false}, {redo_, "&Redo", true}};
        for (const auto& e : entries) {
            QString text = QLineEdit::tr(e.caption);
            if (!e.item->shortcut().isEmpty() && QGuiApplication::styleHints()->showShortcutsInContextMenus())
                text += QLatin1Char('\t') + e.item->shortcut().toString(QKeySequence::NativeText);
            auto* entry = new QAction(text, menu);
            entry->setEnabled(w_.undoWouldAct(e.redo));
            connect(entry, &QAction::triggered, e.item, &QAction::trigger);
            menu->insertAction(next, entry);
        }
        for (QAction* a : own)
            if (isEntry(a, "&Undo") || isEntry(a, "&Redo")) menu->removeAction(a);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }
    // Whether a of the box's own menu is its entry of that caption (the shortcut shown after a tab).
    static bool isEntry(const QAction* a, const char* caption) {
        return a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(caption);
    }

    frmMain& w_;
    QAction* undo_;
    QAction* redo_;
};

}  // namespace

void frmMain::routeUndoKeys() {
    auto* filter = new UndoToEditMenu(*this, mnuEditUndo, mnuRedo);
    for (QLineEdit* box : {Text2, txtCoord, Combo1 ? Combo1->lineEdit() : nullptr})
        if (box) box->installEventFilter(filter);
}

void frmMain::Fnc_UndoMake(int OldImg) {
    frmDocument* doc = activeDocument();
    if (!doc || OldImg < 1 || OldImg > 3) return;
    doc->undoStacks.push(OldImg, doc->Picture1(OldImg));
}

void frmMain::mnuEditUndo_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // A gesture still under way ends first, as one edit of its own, which Undo then takes back.
    doc->endGesture();
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) {
        if (!doc->lstObjUndo.isEmpty()) doc->UndoObjNow();
        return;
    }
    const auto r = doc->undoStacks.undo(doc->layers());
    if (r.layer) doc->restoreLayerPicture(r.layer, r.picture);
}

bool frmMain::undoWouldAct(bool redo) const {
    if (redo && state.UndoLevels == 0) return false;
    const frmDocument* doc = activeDocument();
    if (!doc) return false;
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) return !(redo ? doc->lstObjRedo : doc->lstObjUndo).isEmpty();
    return state.UndoLevels != 0 && (redo ? doc->undoStacks.imgReDo : doc->undoStacks.imgUndo)[0].layer != 0;
}

void frmMain::mnuRedo_Click() {
    if (state.UndoLevels == 0) return;
    frmDocument* doc = activeDocument();
    if (!doc) return;
    doc->endGesture();
    if (doc->model.TemplateType == 0 && doc->selectedTab() == 1) {
        if (!doc->lstObjRedo.isEmpty()) doc->UndoObjNow(true);
        return;
    }
    const auto r = doc->undoStacks.redo(doc->layers());
    if (r.layer) doc->restoreLayerPicture(r.layer, r.picture);
}

}  // namespace tintforge
