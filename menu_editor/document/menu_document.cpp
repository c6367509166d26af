#include "menu_document.h"

#include <QFile>
#include <algorithm>

#include "menu_editor/menu_file.h"
#include "platform/picture_read.h"
#include "platform/file_lookup.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace menuloom {

using menufile::ButtonRecord;

MenuDocument::MenuDocument(QString editorFolder, QString snapshotFolder, int docNo)
    : folder_(std::move(editorFolder)), snapshotFolder_(std::move(snapshotFolder)), docNo_(docNo) {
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
    MenuName = QStringLiteral("Menu %1").arg(docNo);
    menu.MenuCaption = MenuName;
    caption = MenuName;
}

void MenuDocument::notice(Notice::Icon icon, const QString& text) const {
    if (onNotice) onNotice(Notice{icon, text});
}

QString MenuDocument::shownAccText() const {
    if (accTextTag >= 1 && accTextTag <= menu.BtnCnt()) return menu.buttons[accTextTag - 1].AccText;
    return menu.DefText;
}

QImage MenuDocument::picture(const QString& name) const {
    if (name.isEmpty()) return {};
    const auto it = pictures_.constFind(name);
    if (it != pictures_.constEnd()) return *it;
    const QString path = platform::findInFolder(folder_, name);
    const QImage image = path.isEmpty() ? QImage() : platform::readStoredPicture(path);
    pictures_.insert(name, image);
    return image;
}

QSize MenuDocument::canvasSize() const {
    const QImage back = background();
    return back.isNull() ? QSize(128, 0) : back.size();
}

QRect MenuDocument::buttonRect(int i) const {
    const ButtonRecord& b = menu.buttons.at(i - 1);
    return {QPoint(b.left, b.top), picture(b.UpImage).size()};
}

QRect MenuDocument::textBoxRect() const { return {menu.textLeft, menu.textTop, menu.textWidth, menu.textHeight}; }

// ---- files

void MenuDocument::applyLoaded(const menufile::MenuModel& m) {
    endDrag();
    menu = m;
    pictures_.clear();
    SelBtn = kNoSelection;
    textBoxSelected = false;
    accTextTag = 0;
}

bool MenuDocument::loadMenu(const QString& thisMenu) {
    MenuName = thisMenu;
    const menufile::LoadMenuResult r = menufile::LoadMenu(folder_, thisMenu);
    if (!r.ok()) {
        notice(Notice::Icon::Exclamation, r.message);
        Dirty = false;
        return false;
    }
    applyLoaded(r.menu);
    caption = menu.MenuCaption + QStringLiteral(" (") + thisMenu + QStringLiteral(")");
    Dirty = false;
    deleteUndoFiles();
    return true;
}

bool MenuDocument::saveMenu(const QString& saveName) {
    const menufile::SaveMenuResult r = menufile::SaveMenu(folder_, saveName, menu);
    if (!r.write) {
        notice(Notice::Icon::Exclamation,
               QStringLiteral("The menu could not be saved: \n") + saveName + QStringLiteral("\n") + r.write.error);
        return false;
    }
    caption = menu.MenuCaption + QStringLiteral(" (") + saveName + QStringLiteral(")");
    Dirty = false;
    if (r.showExitNotice) notice(Notice::Icon::Information, menufile::exitNoticeText());
    return true;
}

// ---- undo

QString MenuDocument::snapshotPath(SnapshotKind kind, int step) const {
    return platform::joinPath(snapshotFolder_, snapshotName(kind, docNo_, step));
}

bool MenuDocument::writeSnapshot(SnapshotKind kind, int step) {
    if (snapshotFolder_.isEmpty()) {
        notice(Notice::Icon::Exclamation, QStringLiteral("The undo step could not be written: no temporary folder."));
        return false;
    }
    const auto r = platform::writeFileSafely(snapshotPath(kind, step), menufile::menuFileBytes(menu));
    if (!r) notice(Notice::Icon::Exclamation, QStringLiteral("The undo step could not be written: \n") + r.error);
    return r.ok;
}

std::optional<menufile::MenuModel> MenuDocument::readSnapshot(SnapshotKind kind, int step) {
    const QString name = snapshotName(kind, docNo_, step);
    // A snapshot is a menu file and stops where menu files stop.
    const platform::BoundedTextRead read = platform::readTextLinesUpTo(snapshotPath(kind, step), menufile::kLargestMenuFile);
    if (!read.lines) {
        notice(Notice::Icon::Exclamation, QStringLiteral("The undo step could not be read: \n") +
                                              (read.tooLarge ? menufile::menuTooLargeMessage(name) : name));
        return std::nullopt;
    }
    menufile::LoadMenuResult r = menufile::readMenuLines(*read.lines, folder_);
    if (!r.ok()) {
        notice(Notice::Icon::Exclamation, QStringLiteral("The undo step could not be read: \n") + r.message);
        return std::nullopt;
    }
    return std::move(r.menu);
}

bool MenuDocument::undoMake() {
    endDrag();
    return takeUndoStep();
}

bool MenuDocument::takeUndoStep() {
    nudgeRun_ = false;
    Dirty = true;
    redoCount_ = 0;
    int step = undoCount_ + 1;
    if (step > kUndoDepth) {
        // The oldest step is dropped; each later one moves down a place.
        for (int k = 1; k < kUndoDepth; ++k) {
            QFile::remove(snapshotPath(SnapshotKind::Undo, k));
            QFile::rename(snapshotPath(SnapshotKind::Undo, k + 1), snapshotPath(SnapshotKind::Undo, k));
        }
        step = kUndoDepth;
    }
    if (!writeSnapshot(SnapshotKind::Undo, step)) {
        undoCount_ = step - 1;
        return false;
    }
    undoCount_ = step;
    return true;
}

// Moves one step from one side of the history to the other: the present menu becomes the newest
// step of the other side and the newest step of this side is read back. A step that cannot be
// read changes nothing.
void MenuDocument::stepHistory(SnapshotKind from) {
    int& fromCount = from == SnapshotKind::Undo ? undoCount_ : redoCount_;
    int& toCount = from == SnapshotKind::Undo ? redoCount_ : undoCount_;
    const SnapshotKind to = from == SnapshotKind::Undo ? SnapshotKind::Redo : SnapshotKind::Undo;
    if (fromCount == 0) return;
    clearSelection();
    const auto stored = readSnapshot(from, fromCount);
    if (!stored || !writeSnapshot(to, toCount + 1)) return;
    ++toCount;
    applyLoaded(*stored);
    --fromCount;
    Dirty = true;
}

void MenuDocument::undoUndo() { stepHistory(SnapshotKind::Undo); }

void MenuDocument::undoRedo() { stepHistory(SnapshotKind::Redo); }

void MenuDocument::deleteUndoFiles() {
    deleteSnapshots(snapshotFolder_, docNo_);
    undoCount_ = 0;
    redoCount_ = 0;
}

// ---- selection

void MenuDocument::selectButton(int i) {
    clearSelection();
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
    undoMake();
    exchangeFormProps(dialogs);
}

void MenuDocument::newMenuProps(PropertyDialogs& dialogs) {
    endDrag();
    exchangeFormProps(dialogs);
}

void MenuDocument::exchangeFormProps(PropertyDialogs& dialogs) {
    MenuTransfer t;
    t.TransColor = menu.TransColor;
    t.MenuCaption = menu.MenuCaption;
    t.DefText = menu.DefText;
    t.BackImage = menu.BackImage;
    t.DisplayPos = menu.DisplayPos;
    t.AniRate = menu.AniRate;
    t.CaptionAni = menu.CaptionAni;
    dialogs.editMenu(t);
    menu.TransColor = t.TransColor;
    menu.MenuCaption = t.MenuCaption;
    menu.DefText = t.DefText;
    menu.BackImage = t.BackImage;
    menu.DisplayPos = t.DisplayPos;
    menu.AniRate = t.AniRate;
    menu.CaptionAni = t.CaptionAni;
    caption = menu.MenuCaption + QStringLiteral(" (") + MenuName + QStringLiteral(")");
    accTextTag = 0;
    pictures_.remove(menu.BackImage);
}

void MenuDocument::getProps(PropertyDialogs& dialogs) {
    endDrag();
    if (SelBtn < 1) {
        noSelectionMessage();
        return;
    }
    undoMake();
    getPropsInner(dialogs);
}

void MenuDocument::getPropsInner(PropertyDialogs& dialogs) {
    ButtonRecord& b = menu.buttons.at(SelBtn - 1);
    ButtonTransfer t;
    t.UpImage = b.UpImage;
    t.DownImage = b.DownImage;
    t.ActiveImage = b.ActiveImage;
    t.AccImage = b.AccImage;
    t.Command = b.Command;
    t.Arguments = b.Arguments;
    t.AccText = b.AccText;
    t.Minimize = b.Minimize;
    t.ExitMenu = b.ExitMenu;
    t.BtnLeft = b.left;
    t.BtnTop = b.top;
    t.Animation = QString::number(b.Animation);
    t.Shortcut = b.Shortcut;
    t.Maximize = b.Maximize;
    t.Restore = b.Restore;
    t.TabIndex = SelBtn;
    t.IsDefault = menu.DefBtn == SelBtn ? 1 : 0;
    QStringList used;
    for (int i = 1; i <= menu.BtnCnt(); ++i)
        if (i != SelBtn) used << QString::number(menu.buttons[i - 1].Shortcut);

    dialogs.editButton(t, used);
    if (t.UpImage.isEmpty()) return;

    if (menu.DefBtn == SelBtn && t.IsDefault == 0) {
        if (SelBtn == 1)
            notice(Notice::Icon::Information,
                   QStringLiteral("The menu must have a button selected by default. You have chosen to remove the "
                                  "default property from the first button in the tab order, instead you should set "
                                  "the default for another button."));
        menu.DefBtn = 1;
    }
    if (t.IsDefault == 1) menu.DefBtn = SelBtn;

    b.UpImage = t.UpImage;
    pictures_.remove(b.UpImage);
    b.DownImage = t.DownImage;
    b.ActiveImage = t.ActiveImage;
    b.AccImage = t.AccImage;
    b.Command = t.Command;
    b.Arguments = t.Arguments;
    b.AccText = t.AccText;
    b.Minimize = t.Minimize;
    b.ExitMenu = t.ExitMenu;
    b.left = t.BtnLeft;
    b.top = t.BtnTop;
    b.Animation = t.Animation.toInt();
    b.Shortcut = t.Shortcut;
    b.Maximize = t.Maximize;
    b.Restore = t.Restore;
}

// ---- button list

namespace {

QString tooManyButtonsMessage() {
    return QStringLiteral("You cannot add more than 200 buttons.\n\nTry organising you buttons in submenus instead");
}

}  // namespace

void MenuDocument::addButton(PropertyDialogs& dialogs) {
    endDrag();
    if (menu.BtnCnt() >= menufile::kMaxButtons) {
        notice(Notice::Icon::Exclamation, tooManyButtonsMessage());
        return;
    }
    undoMake();
    clearSelection();
    ButtonRecord b;
    b.left = 8;
    b.top = 8;
    menu.buttons.push_back(b);
    SelBtn = menu.BtnCnt();
    getPropsInner(dialogs);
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
    if (accTextTag > menu.BtnCnt()) accTextTag = 0;
}

void MenuDocument::clipCopy(ButtonClipboard& clipboard) const {
    if (SelBtn < 1) return;
    ButtonRecord copy = menu.buttons.at(SelBtn - 1);
    copy.Shortcut = 0;
    clipboard.button = copy;
}

void MenuDocument::clipCut(ButtonClipboard& clipboard) {
    if (SelBtn < 1) return;
    clipCopy(clipboard);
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
    if (platform::findInFolder(folder_, b.UpImage).isEmpty()) {
        notice(Notice::Icon::Exclamation,
               QStringLiteral("Button %1 image not found: \n%2").arg(menu.BtnCnt() + 1).arg(b.UpImage));
        return;
    }
    undoMake();
    clearSelection();
    b.Shortcut = 0;
    const QPoint p = pastePosition(QPoint(b.left, b.top), menu.buttons);
    b.left = p.x();
    b.top = p.y();
    pictures_.remove(b.UpImage);
    menu.buttons.push_back(b);
    SelBtn = menu.BtnCnt();
}

// ---- canvas edits

void MenuDocument::beginDrag() {
    endDrag();
    nudgeRun_ = false;
    dragging_ = true;
    dragStepDue_ = true;
}

void MenuDocument::endDrag() {
    dragging_ = false;
    dragStepDue_ = false;
}

void MenuDocument::dragStep() {
    if (!dragStepDue_) return;
    dragStepDue_ = false;
    takeUndoStep();
}

void MenuDocument::dragCorner(int& left, int& top, QPoint p) {
    if (QPoint(left, top) == p) return;
    dragStep();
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
    const QRect resized(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (resized == textBoxRect()) return;
    dragStep();
    menu.textLeft = resized.left();
    menu.textTop = resized.top();
    menu.textWidth = resized.width();
    menu.textHeight = resized.height();
}

void MenuDocument::dragAccImageTo(QPoint target) {
    const QPoint p = dragPosition(target, picture(accImageName).size(), guides);
    dragCorner(menu.accImageLeft, menu.accImageTop, p);
}

void MenuDocument::dragClockTo(int which, QPoint target, QSize labelSize) {
    const QPoint p = dragPosition(target, labelSize, guides);
    int& left = which == 0 ? menu.timeLeft : menu.dateLeft;
    int& top = which == 0 ? menu.timeTop : menu.dateTop;
    dragCorner(left, top, p);
}

void MenuDocument::nudgeSelected(int dx, int dy) {
    if (SelBtn < 1) return;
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
    if (text == menu.DefText) return;
    undoMake();
    menu.DefText = text;
    accTextTag = 0;
}

void MenuDocument::tabClick(int k) {
    clearSelection();
    undoMake();
    tabNext_ = giveNextTabPlace(menu.buttons, k, tabNext_);
}

void MenuDocument::setDisplayPos(int pos) {
    if (pos == menu.DisplayPos || pos < 0 || pos > 10) return;
    undoMake();
    menu.DisplayPos = pos;
}

}  // namespace menuloom
