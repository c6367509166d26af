#pragma once
// A menu window: the canvas over one menu document, its timer and its close question.
#include <QWidget>
#include <functional>

#include "menu_editor/document/menu_document.h"

class QTimer;

namespace menuloom {

class MenuCanvas;

class frmDocument : public QWidget {
    Q_OBJECT
public:
    // dialogs may be null while the property dialogs are not available.
    frmDocument(const QString& editorFolder, const QString& snapshotFolder, int docNo, PropertyDialogs* dialogs,
                QWidget* parent = nullptr);
    ~frmDocument() override;

    MenuDocument& document() { return doc_; }

    // What the window asks of the main window.
    struct Links {
        // Saves the window as File > Save does; true when the menu was written.
        std::function<bool(frmDocument*)> saveRequest;
        // The window's state changed (selection, undo, screen position).
        std::function<void()> stateChanged;
        std::function<void(const QString& topic, const QString& text)> status;
        std::function<void(QPoint)> location;  // where a dragged or nudged object is
        std::function<void()> resetStatus;     // the search notice loads: the status line shows the title
    };
    void linkToMainWindow(Links links) { links_ = std::move(links); }
    // `watcher` sees the events of the menu canvas (the main window rests its toolbar on moves).
    void watchCanvas(QObject* watcher);

    // Public members the main window calls by name. A save takes the text the editor of the
    // default text shows and leaves the editing going on; a command that changes the menu ends it
    // first.
    bool LoadMenu(const QString& thisMenu);  // false: the window has closed
    bool SaveMenu(const QString& saveName);
    void UndoUndo();
    void UndoRedo();
    void ClipCopy(ButtonClipboard& clipboard);
    void ClipCut(ButtonClipboard& clipboard);
    void ClipPaste(const ButtonClipboard& clipboard);
    void AddButton();
    void DelButton();
    void GetformProps();
    // The menu properties of a new window, before its history begins.
    void NewMenuProps();
    void GetProps();
    void ShowGuides(bool shown);
    void ShowTabs(bool shown);
    void SetFlashBord(bool on);
    void SetDisplayPos(int pos);
    void picBack_Click();
    // A change of the menu's stored settings from the main window: an undo step, then the change.
    void changeMenu(const std::function<void(menufile::MenuModel&)>& change);
    // AutoSeek Button Placing and Settings > Find Controls.
    void SeekPos();
    void LocateStuff();

    // Closes without the save question (a menu that failed to load).
    void closeWithoutAsking();
    // Brings the caption, the size and the picture in line with the document.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showNotice(const Notice& n);

    MenuDocument doc_;
    Links links_;
    PropertyDialogs* dialogs_;
    MenuCanvas* canvas_;
    QTimer* timer1_;
};

}  // namespace menuloom
