/*
 * Holds one open menu with its selection, picture cache and undo history, and carries out the
 * editor's commands on it. Commands that change the menu first call undoMake, which ends any drag,
 * marks the menu changed and pushes a snapshot to history_; loading clears that history. Pictures
 * are read from the editor folder on demand and cached by name in pictures_. A cache entry is
 * removed wherever a dialog or paste may have changed the file behind a name. A drag takes one
 * undo step at its first real change, and a run of nudges shares one step.
 */
#include "menu_document.h"

#include <algorithm>

#include "menufile/menu_columns.h"
#include "menufile/menu_file.h"
#include "platform/picture_read.h"
#include "platform/file_lookup.h"

namespace menuloom {

using menufile::ButtonRecord;

// history_ is built from the member folder_, because the editorFolder parameter has already been
// moved from.
MenuDocument::MenuDocument(QString editorFolder, QString snapshotFolder, int docNo)
    : folder_(std::move(editorFolder)), docNo_(docNo), history_(std::move(snapshotFolder), folder_, docNo) {
    // A new menu as the window is designed: the text box, the image and the clock labels.
    menu.fontName = QStringLiteral("Arial");
    menu.fontSize = 12;
    menu.textLeft = 8;
    menu.textTop = 40;
    menu.textWidth = 81;
    menu.textHeight = 41;
    menu.accImageLeft = 8;
    menu.accImageTop = 160;
    menu.timeLeft = 16;
    menu.timeTop = 16;
    menu.dateLeft = 82;
    menu.dateTop = 16;
    // The number gives the default name: docNo 3 gives "Menu 3", used for the name, the menu
    // caption and the window caption.
    MenuName = QStringLiteral("Menu %1").arg(docNo);
    menu.MenuCaption = MenuName;
    caption = MenuName;
}

void MenuDocument::notice(Notice::Icon icon, const QString& text) const {
    // With no onNotice handler set, notices are dropped.
    if (onNotice) onNotice(Notice{icon, text});
}

QString MenuDocument::shownAccText() const {
    // accTextTag is 1-based: 1 to BtnCnt shows that button's accessory text, while 0 or any other
    // value shows the menu's default text.
    if (accTextTag >= 1 && accTextTag <= menu.BtnCnt()) return menu.buttons[accTextTag - 1].AccText;
    return menu.DefText;
}

QImage MenuDocument::picture(const QString& name) const {
    // An empty name gives a null image without touching the cache.
    if (name.isEmpty()) return {};
    const auto it = pictures_.constFind(name);
    if (it != pictures_.constEnd()) return *it;
    const QString path = platform::findInFolder(folder_, name);
    const QImage image = path.isEmpty() ? QImage() : platform::readStoredPicture(path);
    // A name whose file is missing or does not read is cached as a null image too. It is not
    // searched for again until its entry is removed or the cache is cleared.
    pictures_.insert(name, image);
    return image;
}

QSize MenuDocument::canvasSize() const {
    const QImage back = background();
    // Without a readable background, the canvas is 128 wide and 0 high.
    return back.isNull() ? QSize(128, 0) : back.size();
}

QRect MenuDocument::buttonRect(int i) const {
    const ButtonRecord& b = menu.buttons.at(i - 1);
    // i is 1-based. The size comes from the up image, so a button whose picture cannot be read has
    // an empty rectangle.
    return {QPoint(b.left, b.top), picture(b.UpImage).size()};
}

QRect MenuDocument::textBoxRect() const { return {menu.textLeft, menu.textTop, menu.textWidth, menu.textHeight}; }

// ---- files

void MenuDocument::applyLoaded(const menufile::MenuModel& m) {
    // The drag ends, the cache is emptied and the selection and accessory tag are reset, so
    // nothing from the previous menu carries over.
    endDrag();
    menu = m;
    pictures_.clear();
    SelBtn = kNoSelection;
    textBoxSelected = false;
    accTextTag = 0;
}

bool MenuDocument::loadMenu(const QString& thisMenu) {
    // MenuName changes even when the load then fails.
    MenuName = thisMenu;
    menufile::LoadMenuResult r = menufile::LoadMenu(folder_, thisMenu);
    // A background that does not decode is reported as such, and the menu does not open; one that
    // does is kept.
    QImage back;
    // The background is read here rather than through picture(). On success it seeds the cache
    // after applyLoaded has cleared it.
    if (r.ok()) back = platform::readStoredPicture(platform::findInFolder(folder_, r.menu.BackImage));
    if (r.ok() && back.isNull()) {
        r.status = menufile::LoadStatus::BackgroundNotFound;
        r.message = menufile::backgroundUnreadableMessage(r.menu.BackImage);
    }
    if (!r.ok()) {
        notice(Notice::Icon::Exclamation, r.message);
        // On failure the current menu is kept but marked unchanged.
        Dirty = false;
        return false;
    }
    applyLoaded(r.menu);
    pictures_.insert(menu.BackImage, back);
    caption = menu.MenuCaption + QStringLiteral(" (") + thisMenu + QStringLiteral(")");
    Dirty = false;
    // The undo history is dropped, so Undo cannot step back into a different menu.
    deleteUndoFiles();
    return true;
}

bool MenuDocument::saveMenu(const QString& saveName) {
    endDrag();
    const menufile::SaveMenuResult r = menufile::SaveMenu(folder_, saveName, menu);
    // r.write reads false on a failed write, and its error text ends the notice.
    if (!r.write) {
        notice(Notice::Icon::Exclamation,
               QStringLiteral("The menu could not be saved: \n") + menufile::quotedLine(saveName) +
                   QStringLiteral("\n") + r.write.error);
        return false;
    }
    caption = menu.MenuCaption + QStringLiteral(" (") + saveName + QStringLiteral(")");
    Dirty = false;
    if (r.showExitNotice) notice(Notice::Icon::Information, menufile::exitNoticeText());
    return true;
}

// ---- undo

void MenuDocument::notifyFailure(const QString& error) const {
    // An empty error means success and shows nothing.
    if (!error.isEmpty()) notice(Notice::Icon::Exclamation, error);
}

bool MenuDocument::undoMake() {
    endDrag();
    return takeUndoStep();
}

bool MenuDocument::takeUndoStep() {
    // Unlike undoMake, this leaves a drag running, which dragChange relies on. It also ends a
    // nudge run, so the next nudge takes a fresh step. The menu counts as changed even when the
    // snapshot fails.
    nudgeRun_ = false;
    Dirty = true;
    const QString error = history_.push(menu);
    notifyFailure(error);
    return error.isEmpty();
}

// A step that cannot be read or written changes nothing.
void MenuDocument::stepHistory(SnapshotKind from) {
    // With nothing to step to, even the selection is left alone.
    if ((from == SnapshotKind::Undo ? history_.undoCount() : history_.redoCount()) == 0) return;
    clearSelection();
    QString error;
    const auto stored = history_.step(from, menu, error);
    notifyFailure(error);
    // A failed read leaves the menu as it was, though the selection is already cleared.
    if (!stored) return;
    applyLoaded(*stored);
    // A step through the history still counts as a change.
    Dirty = true;
}

void MenuDocument::undoUndo() { stepHistory(SnapshotKind::Undo); }

void MenuDocument::undoRedo() { stepHistory(SnapshotKind::Redo); }

void MenuDocument::deleteUndoFiles() { history_.clear(); }

// ---- selection

void MenuDocument::selectButton(int i) {
    clearSelection();
    // An index outside 1 to BtnCnt leaves nothing selected.
    if (i >= 1 && i <= menu.BtnCnt()) SelBtn = i;
}

void MenuDocument::clearSelection() {
    SelBtn = kNoSelection;
    textBoxSelected = false;
    nudgeRun_ = false;
}

void MenuDocument::noSelectionMessage() const {
    notice(Notice::Icon::Information, QStringLiteral("There is currently no button selected."));
}

// ---- dialogs

void MenuDocument::getFormProps(PropertyDialogs& dialogs) {
    // This path takes an undo step before the menu dialog; newMenuProps does not.
    undoMake();
    exchangeFormProps(dialogs);
}

void MenuDocument::newMenuProps(PropertyDialogs& dialogs) {
    endDrag();
    exchangeFormProps(dialogs);
}

void MenuDocument::exchangeFormProps(PropertyDialogs& dialogs) {
    MenuTransfer t = menuTransferOf(menu);
    dialogs.editMenu(t);
    applyMenuTransfer(t, menu);
    caption = menu.MenuCaption + QStringLiteral(" (") + MenuName + QStringLiteral(")");
    // accTextTag goes back to 0 so the default text is shown. The background's cache entry is
    // dropped so that its file is read again.
    accTextTag = 0;
    pictures_.remove(menu.BackImage);
}

void MenuDocument::getProps(PropertyDialogs& dialogs) {
    endDrag();
    // The selection is checked before the undo step, so no step is taken without a selection.
    if (SelBtn < 1) {
        noSelectionMessage();
        return;
    }
    undoMake();
    getPropsInner(dialogs);
}

void MenuDocument::getPropsInner(PropertyDialogs& dialogs) {
    ButtonRecord& b = menu.buttons.at(SelBtn - 1);
    ButtonTransfer t = buttonTransferOf(b, SelBtn, menu.DefBtn == SelBtn);
    QStringList used;
    // Every button except the selected one gives its shortcut in decimal, including 0 for none.
    for (int i = 1; i <= menu.BtnCnt(); ++i)
        if (i != SelBtn) used << QString::number(menu.buttons[i - 1].Shortcut);

    dialogs.editButton(t, used);
    // A record that comes back with no up image leaves the button untouched, but the undo step
    // taken by the caller remains.
    if (t.UpImage.isEmpty()) return;

    // Clearing the default on the default button moves the default to button 1: DefBtn 3 unticked
    // gives 1. When button 1 itself is unticked it stays 1, and the notice explains why.
    if (menu.DefBtn == SelBtn && t.IsDefault == 0) {
        if (SelBtn == 1)
            notice(Notice::Icon::Information,
                   QStringLiteral("The menu must have a button selected by default. You have chosen to remove the "
                                  "default property from the first button in the tab order, instead you should set "
                                  "the default for another button."));
        menu.DefBtn = 1;
    }
    // Ticking the box makes this button the default in place of any other.
    if (t.IsDefault == 1) menu.DefBtn = SelBtn;

    applyButtonTransfer(t, b);
    // The up image's cache entry is dropped so a new or changed file is read afresh.
    pictures_.remove(b.UpImage);
}

// ---- button list

namespace {

QString tooManyButtonsMessage() {
    return QStringLiteral("You cannot add more than 200 buttons.\n\nTry organising you buttons in submenus instead");
}

}  // namespace

void MenuDocument::addButton(PropertyDialogs& dialogs) {
    endDrag();
    // The limit is checked before any undo step, so a refused add leaves no step.
    if (menu.BtnCnt() >= menufile::kMaxButtons) {
        notice(Notice::Icon::Exclamation, tooManyButtonsMessage());
        return;
    }
    undoMake();
    clearSelection();
    ButtonRecord b;
    b.left = 8;
    b.top = 8;
    // The new button starts at (8, 8), is selected and goes through the same dialog as an existing
    // one.
    menu.buttons.push_back(b);
    SelBtn = menu.BtnCnt();
    getPropsInner(dialogs);
    // If the dialog leaves the new button without an up image, it is removed again and nothing
    // stays selected.
    if (menu.buttons.back().UpImage.isEmpty()) {
        menu.buttons.pop_back();
        SelBtn = kNoSelection;
    }
}

void MenuDocument::delButton() {
    endDrag();
    if (SelBtn < 1) {
        noSelectionMessage();
        return;
    }
    undoMake();
    menu.buttons.erase(menu.buttons.begin() + (SelBtn - 1));
    clearSelection();
    // The default button keeps its place in the tab order, but never beyond the last button.
    if (menu.DefBtn > menu.BtnCnt()) menu.DefBtn = std::max(1, menu.BtnCnt());
    // A tag past the new count would name no button, so it falls back to the default text.
    if (accTextTag > menu.BtnCnt()) accTextTag = 0;
}

void MenuDocument::clipCopy(ButtonClipboard& clipboard) const {
    if (SelBtn < 1) return;
    ButtonRecord copy = menu.buttons.at(SelBtn - 1);
    // The copy drops its shortcut, so a paste cannot duplicate another button's key.
    copy.Shortcut = 0;
    clipboard.button = copy;
}

void MenuDocument::clipCut(ButtonClipboard& clipboard) {
    if (SelBtn < 1) return;
    clipCopy(clipboard);
    // delButton takes the undo step and clears the selection.
    delButton();
}

void MenuDocument::clipPaste(const ButtonClipboard& clipboard) {
    endDrag();
    if (!clipboard.button) return;
    if (menu.BtnCnt() >= menufile::kMaxButtons) {
        notice(Notice::Icon::Exclamation, tooManyButtonsMessage());
        return;
    }
    ButtonRecord b = *clipboard.button;
    // The up image must still be in the editor folder. Otherwise the notice gives the number the
    // button would have had, and nothing changes, not even the undo history.
    if (platform::findInFolder(folder_, b.UpImage).isEmpty()) {
        notice(Notice::Icon::Exclamation,
               QStringLiteral("Button %1 image not found: \n%2")
                   .arg(menu.BtnCnt() + 1)
                   .arg(menufile::quotedLine(b.UpImage)));
        return;
    }
    undoMake();
    clearSelection();
    b.Shortcut = 0;
    const QPoint p = pastePosition(QPoint(b.left, b.top), menu.buttons);
    b.left = p.x();
    b.top = p.y();
    // The pasted name's cache entry is dropped so its picture is read fresh.
    pictures_.remove(b.UpImage);
    menu.buttons.push_back(b);
    // The pasted button becomes the last and the selected one.
    SelBtn = menu.BtnCnt();
}

// ---- canvas edits

void MenuDocument::beginDrag() {
    endDrag();
    nudgeRun_ = false;
    dragging_ = true;
    // The undo step waits for the first real change, so a press without movement adds none.
    dragStepDue_ = true;
}

void MenuDocument::endDrag() {
    dragging_ = false;
    dragStepDue_ = false;
}

bool MenuDocument::dragChange() {
    // Outside a drag nothing may change, so the drag methods do nothing until beginDrag has run.
    if (!dragging_) return false;
    if (dragStepDue_) {
        dragStepDue_ = false;
        takeUndoStep();
    }
    return true;
}

void MenuDocument::dragCorner(int& left, int& top, QPoint p) {
    // A move to the same corner takes neither a step nor a change.
    if (QPoint(left, top) == p || !dragChange()) return;
    left = p.x();
    top = p.y();
}

void MenuDocument::dragButtonTo(int i, QPoint target) {
    if (i < 1 || i > menu.BtnCnt()) return;
    const QPoint p = dragPosition(target, buttonRect(i).size(), guides);
    ButtonRecord& b = menu.buttons[i - 1];
    dragCorner(b.left, b.top, p);
}

void MenuDocument::dragTextBoxTo(QPoint target) {
    const QPoint p = dragPosition(target, textBoxRect().size(), guides);
    dragCorner(menu.textLeft, menu.textTop, p);
}

void MenuDocument::resizeTextBox(int handle, QPoint pointer) {
    const QPoint snapped = snapToGuides(pointer, textBoxRect().size(), guides);
    const EditRect r = moveHandle(EditRect::of(textBoxRect()), handle, snapped);
    // moveHandle's edges are turned into width and height: left 10 and right 90 give a width of
    // 80.
    const QRect resized(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (resized == textBoxRect() || !dragChange()) return;
    menu.textLeft = resized.left();
    menu.textTop = resized.top();
    menu.textWidth = resized.width();
    menu.textHeight = resized.height();
}

void MenuDocument::dragAccImageTo(QPoint target) {
    // The accessory image's size comes from the picture named by accImageName.
    const QPoint p = dragPosition(target, picture(accImageName).size(), guides);
    dragCorner(menu.accImageLeft, menu.accImageTop, p);
}

void MenuDocument::dragClockTo(int which, QPoint target, QSize labelSize) {
    const QPoint p = dragPosition(target, labelSize, guides);
    // which 0 moves the time label; any other value moves the date label.
    int& left = which == 0 ? menu.timeLeft : menu.dateLeft;
    int& top = which == 0 ? menu.timeTop : menu.dateTop;
    dragCorner(left, top, p);
}

void MenuDocument::nudgeSelected(int dx, int dy) {
    if (SelBtn < 1) return;
    // Only the first nudge of a run takes an undo step. clearSelection, beginDrag and takeUndoStep
    // end the run.
    if (!nudgeRun_) {
        undoMake();
        nudgeRun_ = true;
    }
    ButtonRecord& b = menu.buttons[SelBtn - 1];
    const QPoint p = nudged(QPoint(b.left, b.top), dx, dy);
    b.left = p.x();
    b.top = p.y();
}

void MenuDocument::setDefaultText(const QString& text) {
    // Unchanged text takes no undo step.
    if (text == menu.DefText) return;
    undoMake();
    menu.DefText = text;
    accTextTag = 0;
}

void MenuDocument::tabClick(int k) {
    clearSelection();
    // Each tab click takes its own undo step, and the value giveNextTabPlace returns is kept in
    // tabNext_ for the next click.
    undoMake();
    tabNext_ = giveNextTabPlace(menu.buttons, k, tabNext_);
}

void MenuDocument::setDisplayPos(int pos) {
    // Only 0 to 10, the eleven screen positions, are taken. An unchanged or out-of-range value
    // takes no undo step.
    if (pos == menu.DisplayPos || pos < 0 || pos > 10) return;
    undoMake();
    menu.DisplayPos = pos;
}

}  // namespace menuloom
