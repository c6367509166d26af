// The File menu, the start-up and the settings file of the main window.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QStyle>

#include "frm_document.h"
#include "frm_tool_tip.h"
#include "menu_canvas.h"
#include "mdi_form.h"
#include "menu_editor/document/menu_names.h"
#include "menu_editor/document/window_tiles.h"
#include "menu_name_dialogs.h"
#include "platform/events.h"
#include "platform/file_lookup.h"
#include "platform/ui.h"

namespace menuloom {

// The status line is reset first; with no menu named on the command line the start dialog opens
// instead of a menu window.
void MDIForm1::start(const QString& commandLine) {
    SetToolTip(0);
    const QString name = menuNameFromCommandLine(commandLine);
    if (name.isEmpty()) {
        ShowStartDialog();
        return;
    }
    openMenuWindow(name);
}

// Creates the window without the properties step, then loads the named menu; a failed load returns
// null. NewMenuWindow already placed the window before the load, so it is placed again afterwards.
frmDocument* MDIForm1::openMenuWindow(const QString& name) {
    frmDocument* doc = NewMenuWindow(false);
    if (!doc || !doc->LoadMenu(name)) return nullptr;
    placeNewWindow(doc);  // at the size of its picture
    return doc;
}

// Cascades the window one title-bar height from the window created just before it. The first
// window in creation order has no previous one, and cascadePlace gets no position for it.
void MDIForm1::placeNewWindow(frmDocument* doc) {
    auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
    if (!sub) return;
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
    const qsizetype at = windows.indexOf(sub);
    std::optional<QPoint> previous;
    if (at > 0) previous = windows.at(at - 1)->pos();
    const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    sub->move(cascadePlace(previous, sub->size(), mdi_->viewport()->size(), step));
}

frmDocument* MDIForm1::NewMenuWindow(bool withProperties) {
    // The counter is raised before use, so the first window gets 1, and it is only ever increased
    // here.
    const int n = ++menuCount_;
    auto* doc = new frmDocument(env_.editorFolder, env_.snapshotFolder, n, env_.propertyDialogs);
    frmDocument::Links links;
    links.saveRequest = [this](frmDocument* d) { return saveWindow(d); };
    // The toolbar follows state changes only from the window that is active when the change
    // happens.
    links.stateChanged = [this, doc] {
        if (doc == activeDocument()) SetDocStates();
    };
    links.status = [this](const QString& topic, const QString& text) { c_.Picture2->setStatus({topic, text}); };
    links.location = [this](QPoint p) { SetToolTip(kLocationHelp, QString::number(p.x()), QString::number(p.y())); };
    links.resetStatus = [this] { SetToolTip(-1); };
    doc->linkToMainWindow(std::move(links));
    doc->watchCanvas(this);  // moves over a menu rest the toolbar's borders
    QMdiSubWindow* sub = mdi_->addSubWindow(doc, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                     Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    doc->refresh();
    platform::pumpEvents();
    platform::pumpEvents();
    // A window opened for loading (withProperties false) skips both branches.
    if (withProperties && env_.propertyDialogs) {
        doc->NewMenuProps();
    } else if (withProperties) {
        // Without the menu properties dialog a new menu starts on the folder's first bitmap, as
        // that dialog does when it is cancelled with no background chosen.
        doc->document().menu.BackImage = firstBitmap(env_.editorFolder);
        doc->refresh();
    }
    // Every new window starts dirty; in openMenuWindow this happens before the load runs.
    doc->document().Dirty = true;
    placeNewWindow(doc);
    SetDocStates();
    return doc;
}

// A cancelled dialog does nothing, and neither does an accepted one with no new menu and no name.
void MDIForm1::ShowStartDialog() {
    const StartAnswer answer = env_.nameDialogs->start(this, env_.editorFolder);
    if (!answer.ok) return;
    if (answer.newMenu) {
        NewMenuWindow(true);
    } else if (!answer.name.isEmpty()) {
        openMenuWindow(answer.name);
    }
}

void MDIForm1::openMenu(const QString& typed) {
    if (typed.isEmpty()) return;
    const QString name = menuNameToOpen(env_.editorFolder, typed);
    // The name is checked against the editor folder before any window is made, so a missing menu
    // only brings a message.
    if (platform::findInFolder(env_.editorFolder, name).isEmpty()) {
        message(menuNotFoundMessage(name), false);
        return;
    }
    openMenuWindow(name);
}

void MDIForm1::mnuOpen_Click() {
    openMenu(fileNameDialog(QStringLiteral("Open Existing Menu...")));
}

QString MDIForm1::fileNameDialog(const QString& caption) {
    SetToolTip(-1);  // the dialog opens on the program's title
    return env_.nameDialogs->fileName(this, caption, env_.editorFolder);
}

void MDIForm1::mnuSave_Click() {
    if (frmDocument* doc = activeDocument()) saveWindow(doc);
}

// Returns whether the menu was saved, which the window's saveRequest link passes back. Names that
// saveNeedsSaveAs flags go through Save As instead.
bool MDIForm1::saveWindow(frmDocument* doc) {
    const QString name = doc->document().MenuName;
    if (saveNeedsSaveAs(name)) return mnuSaveAs_Click(doc);
    return doc->SaveMenu(name);
}

bool MDIForm1::mnuSaveAs_Click(frmDocument* doc) {
    const QString typed = fileNameDialog(QStringLiteral("Save Menu As..."));
    const SaveAsName chosen = saveAsName(typed);
    if (!chosen.refusal.isEmpty()) {
        message(chosen.refusal, false);
        return false;
    }
    // An existing file of that name is overwritten only on an explicit Yes; any other answer
    // cancels the save.
    if (!platform::findInFolder(env_.editorFolder, chosen.name).isEmpty() &&
        platform::ui().message(this, overwriteQuestion(chosen.name), platform::MsgButtons::YesNo,
                               platform::MsgIcon::Exclamation,
                               QString::fromLatin1(kProgramTitle)) != platform::MsgResult::Yes)
        return false;
    MenuDocument& d = doc->document();
    const QString previous = d.MenuName;
    // The new name is set before saving and put back if the save fails, so a failed Save As leaves
    // the document under its old name.
    d.MenuName = chosen.name;
    const bool saved = doc->SaveMenu(chosen.name);
    if (!saved) d.MenuName = previous;
    platform::pumpEvents();
    // The list is rebuilt after every attempt that reaches the save, whether it succeeded or not.
    RefreshMenuList();
    return saved;
}

void MDIForm1::RefreshMenuList() {
    const QStringList names = menuList(env_.editorFolder);
    // The first entry is enabled again each time because the empty case below disables it.
    c_.mnuMenuName[0]->setEnabled(true);
    if (names.isEmpty()) {
        c_.mnuMenuName[0]->setText(QStringLiteral("No menus found"));
        c_.mnuMenuName[0]->setEnabled(false);
        c_.mnuMenuName[0]->setVisible(true);
        for (std::size_t k = 1; k < c_.mnuMenuName.size(); ++k) c_.mnuMenuName[k]->setVisible(false);
        return;
    }
    // Shows one name per entry, up to the number of entries. With 3 names, entries 0 to 2 show
    // them and the rest are hidden; names beyond the last entry are not shown.
    for (std::size_t k = 0; k < c_.mnuMenuName.size(); ++k) {
        const bool shown = static_cast<qsizetype>(k) < names.size();
        c_.mnuMenuName[k]->setVisible(shown);
        if (shown) c_.mnuMenuName[k]->setText(names.at(static_cast<qsizetype>(k)));
    }
}

void MDIForm1::ReadSettings() {
    settings_ = readEditorSettings(env_.settingsPath);
    c_.mnuToolTips->setChecked(settings_.toolTipsOn);
    c_.mnuDTips->setChecked(settings_.dialogTipsOn);
}

bool MDIForm1::WriteSettings() {
    const platform::WriteResult r = writeEditorSettings(env_.settingsPath, settings_);
    // A failed write is reported and false is returned; the settings in memory are kept.
    if (!r) message(QStringLiteral("The settings could not be saved: \n") + r.error, true);
    return r.ok;
}

}  // namespace menuloom
