/*
 * Sets up the editor's main window around a QMdiArea of menu windows. Menu bar actions reach the
 * active frmDocument through the onActive wrapper and do nothing when no menu window exists. The
 * Window menu is rebuilt each time it opens, so its entries always match the open windows. An
 * event filter on the area's viewport and on the font box handles background clicks, pointer moves
 * and font-box focus. Closing the window asks each menu window in turn, and settings are written
 * only after all of them have closed.
 */
#include "mdi_form.h"

#include <QActionGroup>
#include <utility>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "editor_toolbar.h"
#include "frm_document.h"
#include "frm_tool_tip.h"
#include "menu_canvas.h"
#include "menu_editor/document/menu_document.h"
#include "menu_editor/document/window_tiles.h"
#include "platform/ui.h"

namespace menuloom {

MDIForm1::MDIForm1(EditorEnvironment env, QWidget* parent) : QMainWindow(parent), env_(std::move(env)) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    mdi_ = new QMdiArea(this);
    mdi_->setBackground(palette().color(QPalette::Dark));
    setCentralWidget(mdi_);
    // buildMenus and BuildToolbar fill the c_ pointers, so they must run before nameControls reads
    // them.
    buildMenus();
    BuildToolbar();
    nameControls();
    // Changing the active menu window brings the menus and toolbar in line with that window.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { SetDocStates(); });
    // Mouse tracking lets pointer moves over the empty background reach the filter without a
    // button held.
    mdi_->viewport()->installEventFilter(this);
    mdi_->viewport()->setMouseTracking(true);
    ReadSettings();
    toolsEnabled_ = true;
    ToolBarEnable(false);
    RefreshMenuList();
}

// The area goes after this window's own part and tells of its windows going: nothing of it may
// reach this window then.
MDIForm1::~MDIForm1() {
    disconnect(mdi_, nullptr, this, nullptr);
    mdi_->viewport()->removeEventFilter(this);
}

void MDIForm1::nameControls() {
    // Every entry must already be non-null, because the loop calls setObjectName on each one.
    const std::pair<QObject*, const char*> named[] = {
        {c_.mnuNew, "mnuNew"}, {c_.mnuOpen, "mnuOpen"}, {c_.mnuClose, "mnuClose"}, {c_.mnuSave, "mnuSave"},
        {c_.mnuSaveAs, "mnuSaveAs"}, {c_.mnuExit, "mnuExit"}, {c_.mnuUndo, "mnuUndo"}, {c_.mnuRedo, "mnuRedo"},
        {c_.mnuCut, "mnuCut"}, {c_.mnuCopy, "mnuCopy"}, {c_.mnuPaste, "mnuPaste"},
        {c_.mnuMenuProps, "mnuMenuProps"}, {c_.mnuBtnProps, "mnuBtnProps"}, {c_.mnuInsertBtn, "mnuInsertBtn"},
        {c_.mnuDelete, "mnuDelete"}, {c_.mnuFindControls, "mnuFindControls"}, {c_.mnuToolTips, "mnuToolTips"},
        {c_.mnuDTips, "mnuDTips"}, {c_.mnuScrPos, "mnuScrPos"}, {c_.mnuCascade, "mnuCascade"},
        {c_.mnuTile, "mnuTile"}, {c_.mnuArrIcons, "mnuArrIcons"}, {c_.mnuHelpContents, "mnuHelpContents"},
        {c_.mnuHelpSearch, "mnuHelpSearch"}, {c_.mnuGotoWeb, "mnuGotoWeb"}, {c_.mnuFeedback, "mnuFeedback"},
        {c_.mnuAbout, "mnuAbout"}, {c_.Picture1, "Picture1"}, {c_.Picture2, "Picture2"}};
    for (const auto& [control, name] : named) control->setObjectName(QLatin1String(name));
    // Arrays by name and index: mnuMenuName0, mnuScreenPos3.
    for (std::size_t k = 0; k < c_.mnuMenuName.size(); ++k)
        c_.mnuMenuName[k]->setObjectName(QStringLiteral("mnuMenuName%1").arg(k));
    for (std::size_t k = 0; k < c_.mnuScreenPos.size(); ++k)
        c_.mnuScreenPos[k]->setObjectName(QStringLiteral("mnuScreenPos%1").arg(k));
}

void MDIForm1::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    c_.mnuNew = file->addAction(QStringLiteral("&New Menu"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                             [this] { NewMenuWindow(true); });
    c_.mnuOpen = file->addAction(QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                              [this] { mnuOpen_Click(); });
    c_.mnuClose = file->addAction(QStringLiteral("&Close"), this, [this] {
        if (auto* sub = mdi_->activeSubWindow()) sub->close();
    });
    file->addSeparator();
    c_.mnuSave = file->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                              [this] { mnuSave_Click(); });
    // Save As is bound to Ctrl+A.
    c_.mnuSaveAs = file->addAction(QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] {
        if (auto* doc = activeDocument()) mnuSaveAs_Click(doc);
    });
    file->addSeparator();
    // The entries start with no text. The trigger reads the action's text at click time, so the
    // names can change without reconnecting.
    for (std::size_t k = 0; k < c_.mnuMenuName.size(); ++k) {
        c_.mnuMenuName[k] = file->addAction(QString());
        QAction* entry = c_.mnuMenuName[k];
        connect(entry, &QAction::triggered, this, [this, entry] { openMenu(entry->text()); });
    }
    file->addSeparator();
    c_.mnuExit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Wraps a call so it runs only when there is a document. When there is none, the click does
    // nothing.
    auto onActive = [this](auto call) {
        return [this, call] {
            if (frmDocument* doc = activeDocument()) call(doc);
        };
    };
    c_.mnuUndo = edit->addAction(QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), this,
                              onActive([](frmDocument* d) { d->UndoUndo(); }));
    c_.mnuRedo = edit->addAction(QStringLiteral("&Redo"), this, onActive([](frmDocument* d) { d->UndoRedo(); }));
    edit->addSeparator();
    c_.mnuCut = edit->addAction(QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), this,
                             onActive([this](frmDocument* d) { d->ClipCut(clipboard_); }));
    c_.mnuCopy = edit->addAction(QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                              onActive([this](frmDocument* d) { d->ClipCopy(clipboard_); }));
    c_.mnuPaste = edit->addAction(QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), this,
                               onActive([this](frmDocument* d) { d->ClipPaste(clipboard_); }));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Settings"));
    c_.mnuMenuProps = tools->addAction(QStringLiteral("&Menu Properties"), this,
                                    onActive([](frmDocument* d) { d->GetformProps(); }));
    c_.mnuBtnProps = tools->addAction(QStringLiteral("&Button Properties"), this,
                                   onActive([](frmDocument* d) { d->GetProps(); }));
    tools->addSeparator();
    c_.mnuInsertBtn = tools->addAction(QStringLiteral("&Insert Button"), this,
                                    onActive([](frmDocument* d) { d->AddButton(); }));
    c_.mnuDelete = tools->addAction(QStringLiteral("&Delete Button"), this,
                                 onActive([](frmDocument* d) { d->DelButton(); }));
    tools->addSeparator();
    c_.mnuScrPos = tools->addMenu(QStringLiteral("&Screen Position"));
    static const char* const positions[11] = {
        "&1 Center",           "&2 Upper Left Corner", "&3 Upper Right Corner", "&4 Lower Left Corner",
        "&5 Lower Right Corner", "&6 Middle Upper Left", "&7 Middle Upper Right", "&8 Middle Lower Left",
        "&9 Middle Lower Right", "&9 Upper Middle Left", "1&0 Upper Middle Right"};
    // The action group keeps exactly one position checked. Entry k passes k, from 0 to 10, to
    // SetDisplayPos.
    screenPosGroup_ = new QActionGroup(this);
    for (int k = 0; k < 11; ++k) {
        c_.mnuScreenPos[k] = c_.mnuScrPos->addAction(QString::fromLatin1(positions[k]));
        c_.mnuScreenPos[k]->setCheckable(true);
        screenPosGroup_->addAction(c_.mnuScreenPos[k]);
        connect(c_.mnuScreenPos[k], &QAction::triggered, this, onActive([k](frmDocument* d) { d->SetDisplayPos(k); }));
    }
    c_.mnuScreenPos[0]->setChecked(true);
    tools->addSeparator();
    c_.mnuFindControls = tools->addAction(QStringLiteral("&Find Controls..."));
    c_.mnuToolTips = tools->addAction(QStringLiteral("Show &ToolTips"));
    c_.mnuDTips = tools->addAction(QStringLiteral("Show &Properties ToolTips"));
    for (QAction* a : {c_.mnuToolTips, c_.mnuDTips}) a->setCheckable(true);
    // These switches write the editor settings directly and do not touch any document.
    connect(c_.mnuToolTips, &QAction::triggered, this, [this](bool on) { settings_.toolTipsOn = on; });
    connect(c_.mnuDTips, &QAction::triggered, this, [this](bool on) { settings_.dialogTipsOn = on; });
    connect(c_.mnuFindControls, &QAction::triggered, this, onActive([](frmDocument* d) { d->LocateStuff(); }));

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    // The menu is rebuilt as it opens, so the window list is current. It is also filled once here
    // so the menu has entries from the start.
    connect(window, &QMenu::aboutToShow, this, [this, window] { fillWindowMenu(window); });
    fillWindowMenu(window);

    buildHelpMenu();
}

void MDIForm1::fillWindowMenu(QMenu* menu) {
    // clear() replaces the actions, so c_.mnuCascade, mnuTile and mnuArrIcons point to new actions
    // after each fill.
    menu->clear();
    c_.mnuCascade = menu->addAction(QStringLiteral("&Cascade"), mdi_, &QMdiArea::cascadeSubWindows);
    c_.mnuTile = menu->addAction(QStringLiteral("&Tile"), this, [this] {
        // Horizontally: bands across the whole width, the active window at the top; minimised
        // windows stay where they are.
        QList<QMdiSubWindow*> shown;
        // Stacking order lists windows bottom to top. Walking it in reverse gives the front window
        // the first band. Example: three windows that are not minimised get three bands, and the
        // front one takes bands[0].
        const QList<QMdiSubWindow*> stack = mdi_->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            if (!(*it)->isMinimized()) shown << *it;
        const QList<QRect> bands = horizontalTiles(mdi_->viewport()->size(), int(shown.size()));
        for (qsizetype k = 0; k < shown.size(); ++k) {
            // A maximised window is restored first so that it can take its band.
            if (shown[k]->isMaximized()) shown[k]->showNormal();
            shown[k]->setGeometry(bands[k]);
        }
    });
    c_.mnuArrIcons = menu->addAction(QStringLiteral("&Arrange Icons"), this, [this] {
        // Minimised menu windows line up along the bottom of the area.
        int left = 0;
        // Example: two minimised windows 160 wide land at x=0 and x=160, flush with the viewport
        // bottom.
        for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
            if (!sub->isMinimized()) continue;
            sub->move(left, mdi_->viewport()->height() - sub->height());
            left += sub->width();
        }
    });
    // One checkable entry per window, with the active one checked. The separator appears only when
    // windows exist.
    const auto windows = mdi_->subWindowList();
    if (!windows.isEmpty()) menu->addSeparator();
    for (QMdiSubWindow* sub : windows) {
        QAction* a = menu->addAction(sub->windowTitle(), this, [this, sub] { mdi_->setActiveSubWindow(sub); });
        a->setCheckable(true);
        a->setChecked(sub == mdi_->activeSubWindow());
    }
}

frmDocument* MDIForm1::activeDocument() const {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    // With no active subwindow, for example while the main window is inactive, it falls back to
    // the window active most recently. It returns null when there are no windows or the widget is
    // not a frmDocument.
    if (!sub) {
        const auto list = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (list.isEmpty()) return nullptr;
        sub = list.last();
    }
    return qobject_cast<frmDocument*>(sub->widget());
}

QList<frmDocument*> MDIForm1::documents() const {
    QList<frmDocument*> list;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* d = qobject_cast<frmDocument*>(sub->widget())) list << d;
    return list;
}

void MDIForm1::message(const QString& text, bool exclamation) {
    platform::ui().message(this, text, platform::MsgButtons::Ok,
                           exclamation ? platform::MsgIcon::Exclamation : platform::MsgIcon::Information,
                           QString::fromLatin1(kProgramTitle));
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    // A click on the empty background drops the active menu's selection.
    if (watched == mdi_->viewport() && event->type() == QEvent::MouseButtonPress)
        if (frmDocument* d = activeDocument()) d->picBack_Click();
    // Moving over the background clears the button border and the help text.
    if (watched == mdi_->viewport() && event->type() == QEvent::MouseMove) {
        c_.Picture1->SetBorder(-1, -1);
        SetToolTip(-1);
    }
    // Any MenuCanvas whose moves reach this filter also clears the border.
    if (event->type() == QEvent::MouseMove && qobject_cast<MenuCanvas*>(watched)) c_.Picture1->SetBorder(-1, -1);
    QComboBox* fontBox = c_.Picture1->Combo2;
    if (watched == fontBox && event->type() == QEvent::FocusIn)
        fontIndex_ = fontBox->findText(fontBox->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (watched == fontBox && event->type() == QEvent::FocusOut) fontNameLeft();
    // While the font list is dropped down the swatch shows the window text colour.
    if (watched == fontBox->view() && event->type() == QEvent::Show) {
        c_.Picture1->setSwatch(palette().color(QPalette::WindowText));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::changeEvent(QEvent* event) {
    // Losing activation clears the tooltip, but only once the status line, Picture2, exists.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && c_.Picture2) SetToolTip(-1);
    QMainWindow::changeEvent(event);
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // Each menu window asks its own question; a Cancel keeps the editor open.
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        // A window that refuses to close stops the loop. The editor stays open and the settings
        // are not written.
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    // Settings are written only after every menu window has closed.
    WriteSettings();
    event->accept();
}

}  // namespace menuloom
