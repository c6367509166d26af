// Saving a layer picture as a bitmap or JPEG file, and the JPEG quality.
#include <QAction>

#include "designer/documents/frm_document.h"
#include "designer/export/frm_jpeg_comp.h"
#include "designer/export/picture_file.h"
#include "designer/shell/frm_main.h"
#include "designer/program_info.h"
#include "designer/shell/save_name.h"
#include "designer/shell/settings_file.h"
#include "platform/ui.h"
#include "platform/path_text.h"

namespace tintforge {
void frmMain::SaveImageFile(int AskName) {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    const int sel = doc->selectedTab();
    const auto s = static_cast<std::size_t>(sel);
    if (doc->lblFileNames[s].isEmpty()) AskName = -1;
    // A file whose format is not written here is never replaced by another format under its name:
    // the dialog offers a bitmap name instead.
    const auto writable = [](const QString& name) {
        return imageout::pictureFileKind(name) == imageout::PictureFileKind::Unwritable ? imageout::bitmapNameFor(name) : name;
    };
    if (writable(doc->lblFileNames[s]) != doc->lblFileNames[s]) AskName = -1;
    QString path = doc->lblFileNames[s];
    if (AskName == -1) {
        platform::FileDialogRequest r;
        r.title = QStringLiteral("Save Bitmap");
        r.folder = !doc->lblFileNames[s].isEmpty() ? platform::folderOf(doc->lblFileNames[s]) : (sel == 1 ? state.TPLDir : state.BMPDir);
        r.fileName = writable(doc->lblFileTitles[s]);
        r.filter = QStringLiteral("Bitmap Files (*.bmp)|*.bmp|JPEG Filter (*.jpg)|*.JPG");
        path = askSaveName(this, r, writable);
        if (path.isEmpty()) return;
    }
    const QImage picture = doc->Picture1(sel);
    const imageout::ImageWriteResult written = imageout::savePictureFile(picture, path, state.JPEGQuality);
    if (!written) {
        // The old file stays, and so do the layer's name and the unsaved mark.
        platform::ui().message(this, written.error + (written.reason.isEmpty() ? QString() : QStringLiteral("\n") + written.reason),
                               platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, kProgramTitle);
        return;
    }
    if (AskName == -1) {
        if (sel == 1) state.TPLDir = platform::folderOf(path);
        else state.BMPDir = platform::folderOf(path);
        if (sel == 1) doc->Caption(QStringLiteral("Skin - ") + platform::fileNameOf(path));
        doc->lblFileNames[s] = path;
        doc->lblFileTitles[s] = platform::fileNameOf(path);
    }
    if (sel == 1) {
        doc->Dirty = 0;
        AddRecentTemplate(doc->lblFileNames[1]);
    }
}

void frmMain::mnuJPEGQual_Click() {
    imageout::frmJPEGComp dialog(this, state.JPEGQuality);
    dialog.exec();
}

}  // namespace tintforge
