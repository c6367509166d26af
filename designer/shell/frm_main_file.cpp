// The File menu: new documents, opening templates and pictures, saving, reloading, recent files.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>

#include "designer/documents/frm_document.h"
#include "designer/documents/model/template_file.h"
#include "designer/shell/frm_main.h"
#include "designer/program_info.h"
#include "designer/shell/save_name.h"
#include "designer/shell/settings_file.h"
#include "designer/documents/model/template_painter.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/picture_read.h"
#include "designer/shell/whats_this.h"
#include "platform/ui.h"
#include "platform/path_text.h"

namespace tintforge {
namespace {

// Adds one captioned action to the menu and returns it so the caller can connect it. The object
// name is stored as its Latin-1 text, and a null shortcut leaves the item without a key.
QAction* fileItem(QMenu* menu, const QString& caption, const char* name, const char* shortcut = nullptr) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return a;
}

// Compares the last three characters without regard to case, so both "skin.TPL" and "skin.tpl"
// count as templates while "pic.bmp" does not. No dot is required: a name that merely ends in
// those letters also counts. FNC_FileOpen uses this to choose between the template reader and the
// picture reader.
bool isTemplateName(const QString& path) { return path.right(3).toLower() == QLatin1String("tpl"); }

}  // namespace

void frmMain::buildFileMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(fileItem(file, QStringLiteral("&New Skin"), "mnuFileNew", "Ctrl+N"), &QAction::triggered, this,
            &frmMain::mnuFileNew_Click);
    connect(fileItem(file, QStringLiteral("&Close Skin"), "mnuFileClose"), &QAction::triggered, this,
            &frmMain::mnuFileClose_Click);
    file->addSeparator();
    connect(fileItem(file, QStringLiteral("&Open Template..."), "mnuFileOpen", "Ctrl+O"), &QAction::triggered, this,
            &frmMain::mnuFileOpen_Click);
    connect(fileItem(file, QStringLiteral("&Save Image/ Template"), "mnuSaveImage", "Ctrl+S"), &QAction::triggered,
            this, &frmMain::mnuSaveImage_Click);
    connect(fileItem(file, QStringLiteral("Save Image/ Template &As..."), "mnuFileSaveImage", "Ctrl+A"),
            &QAction::triggered, this, &frmMain::mnuFileSaveImage_Click);
    file->addSeparator();
    connect(fileItem(file, QStringLiteral("Reload Template &File"), "mnuReTemplate"), &QAction::triggered, this,
            &frmMain::mnuReTemplate_Click);
    connect(fileItem(file, QStringLiteral("Propert&ies"), "mnuFileProperties"), &QAction::triggered, this,
            &frmMain::mnuFileProperties_Click);
    file->addSeparator();
    // The preview item is created and hidden, and it has no handler.
    fileItem(file, QStringLiteral("Print Pre&view"), "mnuFilePrintPreview")->setVisible(false);
    connect(fileItem(file, QStringLiteral("&Print..."), "mnuFilePrint", "Ctrl+P"), &QAction::triggered, this,
            &frmMain::mnuFilePrint_Click);
    file->addSeparator();
    // Five hidden items of a recent-files list, each calling click with its number, and the
    // hidden separator below them.
    const auto addRecentItems = [this, file](std::array<QAction*, 6>& items, const QString& name,
                                             void (frmMain::*click)(int)) {
        // Slots 1 to 5 are filled and slot 0 of the six-slot array stays empty, so each handler
        // receives a 1-based number. That number is one more than the entry's index in MRUFiles.
        // The loop number is captured by value, so each item keeps its own number.
        for (std::size_t i = 1; i <= 5; ++i) {
            items[i] = file->addAction(QString());
            items[i]->setObjectName(name + QString::number(i));
            items[i]->setVisible(false);
            connect(items[i], &QAction::triggered, this, [this, click, i] { (this->*click)(static_cast<int>(i)); });
        }
        // The separator is returned hidden; AddRecentTemplate shows the template list's separator
        // once a file has been added.
        QAction* separator = file->addSeparator();
        separator->setVisible(false);
        return separator;
    };
    // The template list comes first and the effects list second, each with its own separator, and
    // both sit just above Exit.
    mnuFileBar5 = addRecentItems(mnuFileMRU, QStringLiteral("mnuFileMRU"), &frmMain::mnuFileMRU_Click);
    mnuFileBar7 = addRecentItems(mnuEffectsMRU, QStringLiteral("mnuEffectsMRU"), &frmMain::mnuEffectsMRU_Click);
    mnuFileExit = fileItem(file, QStringLiteral("E&xit"), "mnuFileExit");
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
}

void frmMain::mnuFileNew_Click() { NewSkinDocument(true); }

// A new window is a new document loaded from default.tpl, the same as File > New Skin.
void frmMain::mnuWindowNewWindow_Click() { NewSkinDocument(true); }

void frmMain::arrangeWindows(ArrangeMode mode) {
    switch (mode) {
    // Cascading is left to QMdiArea, minimised windows are lined up by hand, and every other mode
    // tiles the open windows.
    case ArrangeMode::Cascade: mdi->cascadeSubWindows(); return;
    case ArrangeMode::ArrangeIcons: {
        // Minimised windows line up along the bottom of the area.
        int x = 0;
        for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder)) {
            if (!sub->isMinimized()) continue;
            sub->move(x, mdi->viewport()->height() - sub->height());
            // Minimised windows go from left to right in creation order. For example, two
            // minimised windows 160 pixels wide land at x 0 and x 160, each with its bottom edge
            // on the viewport's bottom edge.
            x += sub->width();
        }
        return;
    }
    default: break;
    }
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized()) open << sub;
    // Minimised windows are left out of tiling. tiledPlaces is given the count and the viewport
    // size, and its rectangles are taken by index, matching the windows' creation order.
    const auto places = tiledPlaces(mode, static_cast<int>(open.size()), mdi->viewport()->size());
    for (qsizetype i = 0; i < open.size(); ++i) {
        const QRect& place = places[static_cast<std::size_t>(i)];
        // A document lays itself out for its tile, its tabs in sight; its frame cannot be sized.
        if (auto* doc = qobject_cast<frmDocument*>(open[i]->widget())) doc->fitInto(place);
        else open[i]->setGeometry(place);
    }
}

void frmMain::mnuFileClose_Click() {
    // Only the active window closes. NewSkinDocument sets WA_DeleteOnClose on it, so closing also
    // deletes it and fires its destroyed connection.
    if (QMdiSubWindow* sub = mdi->currentSubWindow()) sub->close();
}

void frmMain::mnuFileOpen_Click() { FNC_FileOpen(1); }

void frmMain::NewSkinDocument(bool LoadDefault) {
    // The counter rises for every new window and never falls, so closing "Skin 2" does not free
    // that number: the next window is "Skin 3".
    ++documentCounter_;
    auto* doc = new frmDocument(*this);
    // Once the window has gone (the next event round), the last one closed empties the views.
    connect(doc, &QObject::destroyed, this, &frmMain::documentClosed, Qt::QueuedConnection);
    doc->setWhatsThis(documentWindowTopic());
    QMdiSubWindow* sub = addChildWindow(doc, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing the frame deletes the document along with it; without this, closed documents would
    // never send destroyed.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    doc->show();
    mdi->setActiveSubWindow(sub);
    doc->Caption(QStringLiteral("Skin ") + QString::number(documentCounter_));
    doc->documentNumber = documentCounter_;
    doc->LayoutWindow();
    // Queued events, such as the show, activation and layout just requested, get to run before
    // anything is loaded into the window.
    platform::pumpEvents();
    platform::pumpEvents();
    if (LoadDefault) {
        doc->LoadTemplate(platform::joinPath(platform::programFolder(), QStringLiteral("default.tpl")));
    } else {
        // A window opened for a file starts with a 1×1 canvas; FNC_FileOpen then fills it with the
        // file it has already read.
        doc->setCanvasSize(QSize(1, 1));
    }
    platform::pumpEvents();
    // Both marks are cleared last, so the loading itself never counts as an unsaved change.
    doc->Dirty = 0;
    doc->Loadin = 0;
}

// Prompt 1 asks for a file with the dialog and ignores path. Prompt 0 opens path in a new window.
// Prompt 2 or more reads path back into the active document; Reload uses 3.
void frmMain::FNC_FileOpen(int Prompt, QString path) {
    platform::pumpEvents();
    if (Prompt == 1) {
        platform::FileDialogRequest r;
        r.title = QStringLiteral("Open Template");
        r.folder = state.TPLDir;
        // The filter is a |-separated list of description and pattern pairs.
        r.filter = QStringLiteral(
            "All Files (*.tpl; *.bmp; *.gif)|*.tpl;*.bmp;*.gif|Template Files (*.tpl)|*.tpl|Bitmap Files (*.bmp)|*.bmp|"
            "CompuServe GIF (*.gif)|*.gif");
        const QString chosen = platform::ui().openFile(this, r);
        if (chosen.isEmpty()) return;
        path = chosen;
    }
    if (path.isEmpty()) return;
    // Read the file before any window is touched: one that cannot be read changes nothing.
    const bool drawn = isTemplateName(path);
    frmDocument* target = Prompt < 2 ? nullptr : activeDocument();
    // A reload needs an active document; without one nothing is read.
    if (Prompt >= 2 && !target) return;
    const documents::TemplateDocument fresh;
    // On reload, the reader gets the target document's prototype. Otherwise it gets the prototype
    // of a freshly built default TemplateDocument.
    const documents::TemplateObject& prototype = target ? target->model.prototype() : fresh.prototype();
    documents::TemplateReadResult templateRead;
    QImage picture;
    if (drawn) templateRead = documents::readTemplateFile(path, prototype, fontNames());
    else picture = platform::readPicture(path);
    // Failure means a false result for a template and a null image for a picture. Only a template
    // that was too large adds the reader's own error text to the message.
    if (drawn ? !templateRead : picture.isNull()) {
        QString text = kProgramTitle + QStringLiteral(" could not open the file:\n") + path;
        if (drawn && templateRead.tooLarge) text += QStringLiteral("\n\n") + templateRead.error;
        platform::ui().message(this, text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
        return;
    }

    // The folder is remembered only once a read has succeeded. The title below is the path with
    // that folder's length cut from its front.
    state.TPLDir = platform::folderOf(path);
    // For Prompt 0 or 1 the new empty window becomes the active one. On reload the active document
    // is the target checked above.
    if (Prompt < 2) NewSkinDocument(false);
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // Loadin stays at -1 for the whole load and is reset to 0 at the very end.
    doc->Loadin = -1;
    doc->Caption(QStringLiteral("Skin - ") + platform::fileNameOf(path));
    doc->lblFileTitles[1] = path.mid(state.TPLDir.size());
    doc->lblFileNames[1] = path;
    if (drawn) {
        doc->applyTemplate(*templateRead.contents);
    } else {
        // A picture becomes a template of type 1 with a single object, stored as the layer 1
        // picture. Grid spacing is set to 4, the slider is set to match, and drawing tool 2 is
        // chosen.
        doc->model.objects.resize(1);
        doc->model.ObjIndex = 0;
        doc->model.TemplateType = 1;
        doc->setLayerPicture(1, picture);
        doc->model.GridSpac = 4;
        setGridSpacingSlider(4);
        state.DrawTool = 2;
        doc->redrawTemplate();
    }
    platform::pumpEvents();
    doc->Dirty = 0;
    platform::pumpEvents();
    AssertDrawTools();
    // Pictures as well as templates enter the recent-files list.
    AddRecentTemplate(path);
    platform::pumpEvents();
    doc->Loadin = 0;
}

void frmMain::AddRecentTemplate(const QString& path) {
    // A duplicate is ignored and is not moved to the top.
    if (MRUFiles.contains(path)) return;  // exact comparison: letter case counts
    while (MRUFiles.size() >= 5) MRUFiles.removeAt(4);
    MRUFiles.insert(0, path);
    // Each item shows only the file name, not its folder. Refreshing stops at the first empty
    // entry.
    for (int i = 1; i <= MRUFiles.size() && i <= 5; ++i) {
        const QString& entry = MRUFiles[i - 1];
        if (entry.isEmpty()) break;
        mnuFileMRU[static_cast<std::size_t>(i)]->setText(platform::fileNameOf(entry));
        mnuFileMRU[static_cast<std::size_t>(i)]->setVisible(true);
    }
    mnuFileBar5->setVisible(true);
}

void frmMain::mnuFileMRU_Click(int Index) {
    // Index is 1-based. value() gives an empty text for a number beyond the list, so such a click
    // ends in the not-found message. An entry that cannot be found stays in the list.
    const QString path = MRUFiles.value(Index - 1);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        FNC_FileOpen(0, path);
        return;
    }
    platform::ui().message(this, kProgramTitle + QStringLiteral(" could not find the file:\n") + path,
                           platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
}

void frmMain::mnuSaveImage_Click() { SaveImage(); }

void frmMain::SaveImage() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // Only the template tab (1) of a drawn template (TemplateType 0) is saved as a .tpl file; any
    // other tab, or a template opened from a picture, is saved as an image. Passing 0 keeps the
    // current name when there is one.
    if (doc->selectedTab() == 1 && doc->model.TemplateType == 0) SaveTemplate(0);
    else SaveImageFile(0);
}

void frmMain::mnuFileSaveImage_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // The same choice as SaveImage, except that -1 always brings up the file dialog.
    if (doc->selectedTab() == 1 && doc->model.TemplateType == 0) SaveTemplate(-1);
    else SaveImageFile(-1);
}

void frmMain::mnuReTemplate_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // Reload reads the layer 1 file back into the active document through FNC_FileOpen with Prompt
    // 3. A document with no file name only beeps.
    const QString path = doc->lblFileNames[1];
    if (path.isEmpty()) {
        platform::ui().beep();
        return;
    }
    FNC_FileOpen(3, path);
}

void frmMain::SaveTemplateFile(const QString& TemplateFile, bool* ok) {
    frmDocument* doc = activeDocument();
    // Without an active document nothing is written and ok becomes false, with no message shown.
    const bool written = doc && writeTemplateFile(*doc, TemplateFile, true);
    if (ok) *ok = written;
}

bool frmMain::writeTemplateFile(frmDocument& doc, const QString& path, bool reportFailure) {
    documents::TemplateSettings settings;
    // Grid spacing, snap setting and canvas size are saved alongside the model. The return value
    // is the write's ok flag, and a message appears only when reportFailure is set.
    settings.gridSpacing = doc.model.GridSpac;
    settings.height = doc.canvasSize().height();
    settings.width = doc.canvasSize().width();
    settings.snapGrid = doc.model.SnapGrid;
    const platform::WriteResult written = documents::SaveTemplateFile(path, doc.model, settings);
    if (!written && reportFailure) {
        platform::ui().message(this, kProgramTitle + QStringLiteral(" could not save the file:\n") + path +
                                         QStringLiteral("\n") + written.error,
                               platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
    }
    return written.ok;
}

void frmMain::SaveTemplate(int ask) {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    const QString current = doc->lblFileNames[1];
    // The dialog is forced when the document has no name or its file can no longer be read, for
    // example after the file was deleted.
    if (current.isEmpty() || !QFileInfo(current).isReadable()) ask = -1;
    QString path = current;
    if (ask == -1) {
        platform::FileDialogRequest r;
        r.title = QStringLiteral("Save Template");
        r.filter = QStringLiteral("Template Files (*.tpl)|*.tpl");
        r.fileName = doc->lblFileTitles[1];
        r.folder = state.TPLDir;
        // A name typed without an extension would not reopen as a template.
        path = askSaveName(this, r, [](const QString& chosen) {
            // For example, "skin" becomes "skin.tpl", while "skin.txt" is kept as typed.
            return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".tpl") : chosen;
        });
        if (path.isEmpty()) return;
    }
    bool ok = false;
    SaveTemplateFile(path, &ok);
    // After a failed write the caption, names and unsaved mark all stay as they were.
    if (!ok) return;
    // Names change only when the dialog chose them. The title here is the bare file name, whereas
    // FNC_FileOpen stores the path with the folder cut off.
    if (ask == -1) {
        doc->Caption(QStringLiteral("Skin - ") + platform::fileNameOf(path));
        doc->lblFileNames[1] = path;
        doc->lblFileTitles[1] = platform::fileNameOf(path);
    }
    doc->Dirty = 0;
    AddRecentTemplate(doc->lblFileNames[1]);
}

QImage frmMain::PrintScreen(int PrintMode, bool buttonCaptionsOnly) {
    frmDocument* doc = activeDocument();
    // Without an active document the result is an empty QImage.
    return doc ? PrintScreen(*doc, PrintMode, buttonCaptionsOnly) : QImage();
}

QImage frmMain::PrintScreen(frmDocument& doc, int PrintMode, bool buttonCaptionsOnly) {
    // Only mode 1 renders a snapshot: it shows a status message, clears the selection and restores
    // a minimised window. Every mode switches to the template tab (1), and any other mode just
    // returns the canvas view.
    if (PrintMode == 1) {
        sbStatusBarPanel1->setText(QStringLiteral("Rendering Snapshot..."));
        doc.SelectNone();
        if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(doc.parentWidget()); sub && sub->isMinimized())
            sub->showNormal();
    }
    if (doc.selectedTab() != 1) doc.selectTab(1);
    if (PrintMode != 1) return doc.canvasView();
    // The objects are painted offscreen: the picture never holds other windows' pixels.
    if (doc.model.TemplateType == 0)
        doc.Picture1(1) = documents::flattenTemplate(doc.model, doc.canvasSize(), swatches(), buttonCaptionsOnly);
    sbStatusBarPanel1->setText(QStringLiteral("Done."));
    return doc.Picture1(1);
}

}  // namespace tintforge
