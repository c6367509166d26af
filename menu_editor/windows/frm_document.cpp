/*
 * Wraps one MenuDocument in a window. The constructor routes the document's notices and the
 * canvas's callbacks to this window and to the main window's Links, fits the window to the canvas,
 * and starts a half-second timer that ticks the canvas. Each command that changes the menu ends
 * text editing on the canvas, calls the matching document method, then calls refresh(). refresh()
 * pushes the caption, size and state-change signal outward. Closing asks about unsaved changes and
 * can hand the save back to the main window. An accepted close stops the timer and deletes the
 * undo files.
 */
#include "frm_document.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "menu_canvas.h"
#include "menufile/menu_columns.h"
#include "platform/ui.h"

namespace menuloom {

frmDocument::frmDocument(const QString& editorFolder, const QString& snapshotFolder, int docNo,
                         PropertyDialogs* dialogs, QWidget* parent)
    : QWidget(parent), doc_(editorFolder, snapshotFolder, docNo), dialogs_(dialogs) {
    // Document notices go to showNotice, which uses the exclamation icon for an Exclamation notice
    // and the information icon for any other.
    doc_.onNotice = [this](const Notice& n) { showNotice(n); };
    canvas_ = new MenuCanvas(doc_, this);
    canvas_->setObjectName(QStringLiteral("picBack"));
    canvas_->onEdited = [this] { refresh(); };
    canvas_->onStatus = [this](const QString& topic, const QString& text) {
        if (links_.status) links_.status(topic, text);
    };
    canvas_->onLocation = [this](QPoint p) {
        if (links_.location) links_.location(p);
    };
    // Without the property dialogs the canvas gets no property callbacks, in step with the early
    // returns in AddButton, GetformProps, NewMenuProps and GetProps.
    if (dialogs_) {
        canvas_->onButtonProperties = [this] { GetProps(); };
        canvas_->onMenuProperties = [this] { GetformProps(); };
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize makes the window follow the canvas's size hint, so refresh() resizes it just by
    // calling adjustSize.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(canvas_);
    timer1_ = new QTimer(this);
    timer1_->setInterval(500);
    // The canvas ticks every 500 ms while the window is open; closeEvent stops the timer only when
    // the close is accepted.
    connect(timer1_, &QTimer::timeout, canvas_, &MenuCanvas::tick);
    timer1_->start();
    refresh();
}

frmDocument::~frmDocument() = default;

void frmDocument::watchCanvas(QObject* watcher) { canvas_->installEventFilter(watcher); }

void frmDocument::showNotice(const Notice& n) {
    platform::ui().message(this, n.text, platform::MsgButtons::Ok,
                           n.icon == Notice::Icon::Exclamation ? platform::MsgIcon::Exclamation
                                                               : platform::MsgIcon::Information,
                           QString::fromLatin1(kProgramTitle));
}

void frmDocument::refresh() {
    setWindowTitle(doc_.caption);
    canvas_->refresh();
    adjustSize();
    // Inside an MDI area the surrounding subwindow frame is resized too; otherwise it would keep
    // its old size around a resized widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->adjustSize();
    if (links_.stateChanged) links_.stateChanged();
}

bool frmDocument::LoadMenu(const QString& thisMenu) {
    // A failed load closes the window without the save question, so a caller that gets false must
    // not use the window again.
    if (!doc_.loadMenu(thisMenu)) {
        closeWithoutAsking();
        return false;
    }
    refresh();
    return true;
}

bool frmDocument::SaveMenu(const QString& saveName) {
    // The edited text must reach the document before saveMenu writes it, or the save would miss
    // the latest typing.
    canvas_->takeEditedText();
    const bool ok = doc_.saveMenu(saveName);
    refresh();
    return ok;
}

void frmDocument::UndoUndo() {
    canvas_->finishTextEditing();
    doc_.undoUndo();
    refresh();
}

void frmDocument::UndoRedo() {
    canvas_->finishTextEditing();
    doc_.undoRedo();
    refresh();
}

void frmDocument::ClipCopy(ButtonClipboard& clipboard) { doc_.clipCopy(clipboard); }

void frmDocument::ClipCut(ButtonClipboard& clipboard) {
    canvas_->finishTextEditing();
    doc_.clipCut(clipboard);
    refresh();
}

void frmDocument::ClipPaste(const ButtonClipboard& clipboard) {
    canvas_->finishTextEditing();
    doc_.clipPaste(clipboard);
    canvas_->setFocus();
    refresh();
}

void frmDocument::AddButton() {
    if (!dialogs_) return;
    canvas_->finishTextEditing();
    doc_.addButton(*dialogs_);
    refresh();
}

void frmDocument::DelButton() {
    canvas_->finishTextEditing();
    doc_.delButton();
    refresh();
}

void frmDocument::GetformProps() {
    if (!dialogs_) return;
    canvas_->finishTextEditing();
    doc_.getFormProps(*dialogs_);
    refresh();
}

void frmDocument::NewMenuProps() {
    if (!dialogs_) return;
    doc_.newMenuProps(*dialogs_);
    refresh();
}

void frmDocument::GetProps() {
    if (!dialogs_) return;
    canvas_->finishTextEditing();
    doc_.getProps(*dialogs_);
    refresh();
}

void frmDocument::ShowGuides(bool shown) {
    doc_.guides.shown = shown;
    canvas_->update();
}

void frmDocument::ShowTabs(bool shown) {
    doc_.TabsVis = shown;
    canvas_->update();
}

void frmDocument::SetFlashBord(bool on) {
    doc_.FlashBord = on;
    canvas_->update();
}

void frmDocument::SetDisplayPos(int pos) {
    canvas_->finishTextEditing();
    doc_.setDisplayPos(pos);
    refresh();
}

void frmDocument::changeMenu(const std::function<void(menufile::MenuModel&)>& change) {
    canvas_->finishTextEditing();
    // The undo step is taken before the change, so undoing restores the settings as they stood
    // before it.
    doc_.undoMake();
    change(doc_.menu);
    refresh();
}

void frmDocument::picBack_Click() {
    doc_.clearSelection();
    canvas_->update();
}

void frmDocument::closeWithoutAsking() {
    // Clearing Dirty first keeps closeEvent from asking the save question.
    doc_.Dirty = false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void frmDocument::closeEvent(QCloseEvent* event) {
    canvas_->finishTextEditing();
    if (doc_.Dirty) {
        const auto answer = platform::ui().message(
            this, QStringLiteral("Do you want to save the changes you made to ") + menufile::quotedLine(doc_.MenuName),
            platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation, QString::fromLatin1(kProgramTitle));
        if (answer == platform::MsgResult::Cancel) {
            event->ignore();
            return;
        }
        // A save that was cancelled or failed keeps the window and its changes.
        if (answer == platform::MsgResult::Yes && !(links_.saveRequest && links_.saveRequest(this))) {
            event->ignore();
            return;
        }
    }
    // Only an accepted close reaches this point; a No answer discards the changes, and the undo
    // files go with the window.
    timer1_->stop();
    doc_.deleteUndoFiles();
    event->accept();
}

}  // namespace menuloom
