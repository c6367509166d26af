#pragma once
// MDIForm1, the editor's main window: the menu windows, the menu bar and the editor-wide values.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

#include "dialog_support.h"
#include "editor_controls.h"
#include "menu_editor/document/button_clipboard.h"
#include "menu_editor/document/editor_settings.h"
#include "menu_editor/document/tooltip_rules.h"
#include "menu_editor/document/transparency_rows.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMenu;

namespace menuloom {

class EditorToolbar;
class frmClrTrans;
class frmColors;
class frmDocument;
class frmSplash;
class frmToolTip;
class MenuNameDialogs;
class StatusLine;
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

    // A new menu window opens inside the area, cascaded from the window opened before it.
    frmDocument* NewMenuWindow(bool withProperties);
    void ShowStartDialog();
    void RefreshMenuList();
    void ReadSettings();
    bool WriteSettings();
    // Save and Save As for a window; true when the menu was written.
    bool saveWindow(frmDocument* doc);
    bool mnuSaveAs_Click(frmDocument* doc);
    // Open and the menu list: a name without extension is the menu file of that name first; the
    // name is checked before a window opens.
    void openMenu(const QString& typed);

    frmDocument* activeDocument() const;
    QList<frmDocument*> documents() const;
    QMdiArea* mdiArea() const { return mdi_; }
    const EditorSettings& settings() const { return settings_; }
    ButtonClipboard& clipboard() { return clipboard_; }
    int MenuCount() const { return menuCount_; }

    // The floating tooltip.
    frmToolTip* toolTip() const { return toolTip_; }
    // The toolbar button clicked last; 27 also after the menu dialog's transparency chooser.
    int lastToolIndex() const { return LastToolIndex; }
    // The control a dialog's next tooltip belongs to and, when given, where it comes up: its
    // top-left corner on the screen (else where the last one came up).
    void anchorTipAt(std::optional<QPoint> topLeft, QWidget* control) {
        if (topLeft) TipAnchor = *topLeft;
        TipControl = control;
    }
    // A colour chosen for toolbar button `index` (16 text, 25 clock labels, 27 transparency with
    // its choice): it goes to the active menu as AssertClrChange does.
    void applyChosenColour(int index, menufile::ColorValue colour, int transColor = -1);

    void Image1_Click(int index);
    void ToolBarEnable(bool on);
    void SetDocStates();
    void SetAlignmentButtons(int alignment, int index);
    // Shows help text `index` in the status line and, as the switches allow, the floating tooltip.
    void SetToolTip(int index, const QString& locX = {}, const QString& locY = {});

    // Help menu. The dialogs' Help buttons call mnuHelpContents_Click.
    void mnuHelpContents_Click();
    void mnuHelpSearch_Click();
    void mnuGotoWeb_Click();
    void mnuFeedback_Click();
    void mnuAbout_Click();
    QString helpFile() const;
    QString webPage(const char* path) const;

    // The splash: shown before the main window (the one given, already shown, or a new one), it
    // closes itself the given time after arming.
    void showStartupSplash(frmSplash* shown = nullptr);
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
    // PopupLeft, PopupTop: a chooser's top-left corner under toolbar button `index`, on the screen.
    QPoint PopupPlace(int index) const;
    // A transparency chooser closing, opened by the toolbar or the menu dialog: the choice goes to
    // the active menu through AssertClrChange(LastToolIndex).
    void transparencyChosen(const TransparencyChoice& choice);
    // What the property dialogs reach of this window: help, the status line, the transparency.
    DialogServices dialogServices();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A colour chooser closing: its colour goes to the active menu (16 text, 25 clock labels,
    // 27 transparency) with an undo step, and colour button `index` unlatches.
    void AssertClrChange(int index);
    void nameControls();  // each control's name as its object name
    // A new window with the menu `name` loaded; null when the load failed and the window closed.
    frmDocument* openMenuWindow(const QString& name);
    void placeNewWindow(frmDocument* doc);
    void buildMenus();
    void BuildToolbar();
    // The font name box changed; `apply` false only brings the swatch in line with the text.
    void fontNameChanged(bool apply = true);
    // The file name dialog with its caption: the typed name, empty for Cancel.
    QString fileNameDialog(const QString& caption);
    void fontNameLeft();
    void fontSizeChanged();
    void openColorChooser(int index);  // 16 text, 25 clock labels
    void openTransparencyChooser();
    static menufile::ColorValue workspaceColor();
    void buildHelpMenu();
    void openWebPage(const QString& address);
    void mnuOpen_Click();
    void mnuSave_Click();
    void fillWindowMenu(QMenu* menu);
    void message(const QString& text, bool exclamation);

    EditorControls c_;
    int LastToolIndex = 0;
    menufile::ColorValue ChosenColor = 0;  // the colour a chooser hands back
    int ChosenTransColor = -1;             // the transparency choice a chooser hands back
    QPoint TipAnchor;  // TipLeft, TipTop: the tooltip's top-left corner on the screen
    QPointer<QWidget> TipControl;  // the dialog control the tooltip belongs to
    EditorEnvironment env_;
    EditorSettings settings_;
    ButtonClipboard clipboard_;
    QMdiArea* mdi_;
    int menuCount_ = 0;
    bool toolsEnabled_ = false;
    QActionGroup* screenPosGroup_ = nullptr;
    frmToolTip* toolTip_ = nullptr;
    HelpTexts helpTexts_;
    int fontIndex_ = -1;        // the font list entry remembered when the box got the focus
    bool fontBoxBusy_ = false;  // a font box's own change: SetDocStates leaves the boxes alone
    QPointer<frmSplash> splash_;
};

}  // namespace menuloom
