// Shutdown: a running render stops first, then every document is asked; a Cancel keeps the
// designer open.
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"

namespace tintforge {

void frmMain::mnuFileExit_Click() { close(); }

bool frmMain::confirmDocumentsClose() {
    const QList<frmDocument*> docs = documents();
    for (frmDocument* doc : docs)
        if (!doc->Form_QueryUnload()) return false;
    for (frmDocument* doc : docs) doc->confirmClose();
    return true;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (rendersRunning_ > 0) {
        // The render stops first; the documents are asked once it has ended.
        closeAfterRender_ = true;
        job().holdStop(true);
        event->ignore();
        return;
    }
    if (!confirmDocumentsClose()) {
        if (job().stopHeld()) job().holdStop(false);
        event->ignore();
        return;
    }
    event->accept();
    MDIForm_Unload();
}

void frmMain::MDIForm_Unload() {
    unloaded_ = true;
    hide();
    job().requestStop();
    INI_Save();
    if (mnuTogFontSmt->isChecked()) ScreenFontSmooth(1);
    mdi->closeAllSubWindows();
    // A long operation still running sees KillIt at its next poll and returns to the loop,
    // which then ends.
    QCoreApplication::quit();
}

}  // namespace tintforge
