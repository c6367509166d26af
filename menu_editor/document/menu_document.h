#pragma once
// One menu being edited: the menu, its pictures, the selection, the button list, the undo
// history and the view settings of its window. Messages go to the notice sink.
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "button_clipboard.h"
#include "canvas_rules.h"
#include "menufile/menu_model.h"
#include "transfer_records.h"
#include "snapshot_history.h"

namespace menuloom {

inline constexpr auto kProgramTitle = "Dozudar Brisvan Menu Editor";

struct Notice {
    enum class Icon { Information, Exclamation } icon = Icon::Information;
    QString text;
};

// SelBtn values besides a button number.
inline constexpr int kNoSelection = -1;
inline constexpr int kDraggingTextOrImage = -20;
inline constexpr int kDraggingClock = -40;

class MenuDocument {
public:
    // editorFolder holds the menus and pictures, snapshotFolder the undo files.
    MenuDocument(QString editorFolder, QString snapshotFolder, int docNo);

    std::function<void(const Notice&)> onNotice;

    // The menu as its file holds it.
    menufile::MenuModel menu;

    int DocNo() const { return docNo_; }
    QString MenuName;
    QString caption;  // the window's caption
    bool Dirty = false;
    int SelBtn = kNoSelection;
    bool FlashBord = true;
    bool TabsVis = false;
    bool textBoxSelected = false;  // the text box shows its frame and handles
    Guides guides;  // GuidesOn is guides.shown
    int UndoCount() const { return history_.undoCount(); }
    int RedoCount() const { return history_.redoCount(); }
    int TabNext() const { return tabNext_; }

    // What the accessory text box and image show while the pointer moves over the menu.
    int accTextTag = 0;  // the button whose text is shown, 0 for the default text
    QString accImageName;
    bool accImageVisible = false;
    QString shownAccText() const;

    const QString& editorFolder() const { return folder_; }

    // Pictures from the editor folder; a null image when the file is missing or unreadable.
    QImage picture(const QString& name) const;
    QImage background() const { return picture(menu.BackImage); }
    QSize canvasSize() const;  // 128 x 0 before a background is loaded
    QRect buttonRect(int i) const;  // i from 1
    QRect textBoxRect() const;

    // Files. loadMenu reports a failure and returns false: the window then closes. saveMenu
    // reports a failed write and keeps the menu marked changed.
    bool loadMenu(const QString& thisMenu);
    bool saveMenu(const QString& saveName);

    // Undo history. undoMake is a command of its own: it ends a drag in progress.
    bool undoMake();
    void undoUndo();
    void undoRedo();
    void deleteUndoFiles();

    // Selection.
    void selectButton(int i);
    void noSelectionMessage() const;  // "There is currently no button selected."
    void clearSelection();

    // Dialog exchange. A new menu's first dialog takes no undo step: its history starts from
    // the menu as that dialog leaves it.
    void getFormProps(PropertyDialogs& dialogs);
    void newMenuProps(PropertyDialogs& dialogs);
    void getProps(PropertyDialogs& dialogs);

    // Button list.
    void addButton(PropertyDialogs& dialogs);
    void delButton();
    void clipCopy(ButtonClipboard& clipboard) const;
    void clipCut(ButtonClipboard& clipboard);
    void clipPaste(const ButtonClipboard& clipboard);

    // Canvas edits. A drag takes its undo step before its first move that changes the menu, so a
    // click that moves nothing leaves the menu unchanged; moves are snapped and kept off negative
    // positions. Every other edit, undo, redo and saving ends the drag: the canvas then drops it
    // too, and a move outside a drag changes nothing.
    void beginDrag();
    void endDrag();
    bool dragging() const { return dragging_; }
    void dragButtonTo(int i, QPoint target);
    void dragTextBoxTo(QPoint target);
    void resizeTextBox(int handle, QPoint pointer);
    void dragAccImageTo(QPoint target);
    void dragClockTo(int which, QPoint target, QSize labelSize);  // 0 time, 1 date
    // One undo step per run of arrow keys on the selected button.
    void nudgeSelected(int dx, int dy);
    void endNudgeRun() { nudgeRun_ = false; }
    void setDefaultText(const QString& text);  // end of in-place editing
    void tabClick(int k);
    void setDisplayPos(int pos);

private:
    void notice(Notice::Icon icon, const QString& text) const;
    void applyLoaded(const menufile::MenuModel& m);
    bool takeUndoStep();
    // A drag's move may change the menu: false outside a drag; its first change takes the step.
    bool dragChange();
    void dragCorner(int& left, int& top, QPoint p);
    void exchangeFormProps(PropertyDialogs& dialogs);
    void notifyFailure(const QString& error) const;  // an exclamation unless error is empty
    void stepHistory(SnapshotKind from);
    void getPropsInner(PropertyDialogs& dialogs);

    QString folder_;
    int docNo_;
    SnapshotHistory history_;
    int tabNext_ = 0;
    bool nudgeRun_ = false;
    bool dragging_ = false;
    bool dragStepDue_ = false;
    mutable QHash<QString, QImage> pictures_;
};

}  // namespace menuloom
