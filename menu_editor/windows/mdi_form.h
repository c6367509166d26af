#pragma once
// MDIForm1, the editor's main window: the menu windows, the menu bar and the editor-wide values.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "menu_editor/document/button_clipboard.h"
#include "menu_editor/document/editor_settings.h"
#include "menu_editor/document/transparency_rows.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMenu;

namespace menuloom {

class frmClrTrans;
class frmColors;
class frmDocument;
class frmSplash;
class MenuNameDialogs;
class PropertyDialogs;

// Where the editor finds its files and who answers its dialogs.
struct EditorEnvironment {
    QString editorFolder;    // menus, pictures
    QString settingsPath;    // the editor settings file
    QString snapshotFolder;  // undo snapshots
    MenuNameDialogs* nameDialogs = nullptr;
    PropertyDialogs* propertyDialogs = nullptr;  // null while those dialogs are not available
    QString siteAddress = {};  // the product's web site, scheme and host; empty for the default
};

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(EditorEnvironment env, QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Start-up after the window is shown: the command line's menu, or the start dialog.
    void start(const QString& commandLine);

    frmDocument* NewMenuWindow(bool withProperties);
    void ShowStartDialog();
    void RefreshMenuList();
    void ReadSettings();
    bool WriteSettings();
    // Save and Save As for a window; true when the menu was written.
    bool saveWindow(frmDocument* doc);
    bool mnuSaveAs_Click(frmDocument* doc);
    void openMenu(const QString& name);  // Open and the menu list: the name is checked first

    frmDocument* activeDocument() const;
    QList<frmDocument*> documents() const;
    QMdiArea* mdiArea() const { return mdi_; }
    const EditorSettings& settings() const { return settings_; }
    ButtonClipboard& clipboard() { return clipboard_; }
    int MenuCount() const { return menuCount_; }

    // The menu bar, by the names of its items.
    QAction *mnuNew, *mnuOpen, *mnuClose, *mnuSave, *mnuSaveAs, *mnuExit;
    std::array<QAction*, 20> mnuMenuName{};
    QAction *mnuUndo, *mnuRedo, *mnuCut, *mnuCopy, *mnuPaste;
    QAction *mnuMenuProps, *mnuBtnProps, *mnuInsertBtn, *mnuDelete, *mnuFindControls, *mnuToolTips, *mnuDTips;
    QMenu* mnuScrPos;
    std::array<QAction*, 11> mnuScreenPos{};
    QAction *mnuCascade, *mnuTile, *mnuArrIcons;
    // Interim view toggles of the menu windows.
    QAction *toolShowGuides, *toolFlash, *toolTabOrder;
    QAction* toolAutoSeek;

    // Help menu. The dialogs' Help buttons call mnuHelpContents_Click.
    QAction *mnuHelpContents, *mnuHelpSearch, *mnuGotoWeb, *mnuFeedback, *mnuAbout;
    void mnuHelpContents_Click();
    void mnuHelpSearch_Click();
    void mnuGotoWeb_Click();
    void mnuFeedback_Click();
    void mnuAbout_Click();
    QString helpFile() const;
    QString webPage(const char* path) const;

    // The splash: shown before the main window, it closes itself the given time after arming.
    void showStartupSplash();
    void armStartupSplash(int milliseconds);
    frmSplash* splash() const;

    // The colour chooser at popupTopLeft (screen pixels), opening on chosenColor, without
    // waiting. Whenever it closes, CustomColors keeps what its OK left and apply runs with
    // ChosenColor (the opening colour unless a swatch or OK chose another).
    frmColors* ShowColorChooser(QPoint popupTopLeft, menufile::ColorValue chosenColor,
                                std::function<void(menufile::ColorValue)> apply);
    // The transparency chooser likewise: apply runs on every close with ChosenTransColor and
    // the colour for the toolbar's bar (transColor and barColor when no row was pressed).
    frmClrTrans* ShowTransparencyChooser(QPoint popupTopLeft, int transColor, menufile::ColorValue barColor,
                                         std::function<void(const TransparencyChoice&)> apply);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildHelpMenu();
    void openWebPage(const QString& address);
    void buildViewTools();
    void ToolBarEnable(bool on);
    void SetDocStates();
    void mnuOpen_Click();
    void mnuSave_Click();
    void fillWindowMenu(QMenu* menu);
    void message(const QString& text, bool exclamation);

    EditorEnvironment env_;
    EditorSettings settings_;
    ButtonClipboard clipboard_;
    QMdiArea* mdi_;
    int menuCount_ = 0;
    bool toolsEnabled_ = false;
    QActionGroup* screenPosGroup_ = nullptr;
    QPointer<frmSplash> splash_;
};

}  // namespace menuloom
