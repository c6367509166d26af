// The Texture layer's commands: Import Texture, the pattern for Pattern Decoupage, Invert,
// White, Clear, and Render Tools > "&Copy Texture Color".
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include "designer/documents/frm_document.h"
#include "designer/program_info.h"
#include "designer/raster/layers.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_main_render_frame.h"
#include "designer/textures/texture_layer.h"
#include "platform/events.h"
#include "platform/picture_read.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

// Shows the read failure with the path on a line of its own, under the program's title and with
// only an OK button; both imports below report through it.
void reportUnreadablePicture(frmMain& w, const QString& path) {
    platform::ui().message(&w, QStringLiteral("The picture could not be read:\n") + path, platform::MsgButtons::Ok,
                           platform::MsgIcon::Exclamation, kProgramTitle);
}

}  // namespace

// items[i] pairs a caption with the action's object name, and handlers[i] is the slot for the same
// i, so the two arrays must keep the same order and length.
void frmMain::addTextureLayerCommands(QMenu* texture) {
    const std::pair<const char*, const char*> items[] = {
        {"&Import Texture...", "mnuImportTex"}, {"In&vert", "mnuTexInvert"}, {"&White", "mnuWhite"}, {"C&lear", "mnuClearTex"}};
    void (frmMain::*const handlers[])() = {&frmMain::mnuImportTex_Click, &frmMain::mnuTexInvert_Click,
                                           &frmMain::mnuWhite_Click, &frmMain::mnuClearTex_Click};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        QAction* a = texture->addAction(QString::fromLatin1(items[i].first));
        a->setObjectName(QString::fromLatin1(items[i].second));
        connect(a, &QAction::triggered, this, handlers[i]);
    }
}

void frmMain::mnuImportTex_Click() {
    // The undo entry comes first: a cancelled import leaves it too.
    Fnc_UndoMake(2);
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Import Texture");
    // The dialog opens on the last imported file, in its folder and with its name filled in, when
    // one is known; otherwise it opens in BMPDir.
    if (!state.TextureImportFile.isEmpty()) {
        const QFileInfo last(state.TextureImportFile);
        request.folder = last.absolutePath();
        request.fileName = last.fileName();
    } else {
        request.folder = state.BMPDir;
    }
    // Pairs of caption and patterns, each part separated by '|'.
    request.filter = QStringLiteral(
        "All Files (*.bmp; *.jpg; *.gif)|*.bmp;*.JPG;*.GIF|Windows Bitmaps (*.bmp)|*.BMP|JPEG Filter (*.jpg)|*.JPG|"
        "CompuServe GIF (*.gif)|*.GIF");
    const QString path = platform::ui().openFile(this, request);
    if (path.isEmpty()) return;
    // The path is remembered before the read, so the next dialog opens on this file even when it
    // turns out unreadable.
    state.TextureImportFile = path;
    const QImage tile = platform::readPicture(path);
    if (tile.isNull()) {
        reportUnreadablePicture(*this, path);
        return;
    }
    // Layer 2 is the Texture layer: the tile is laid over a copy of its picture, and the copy is
    // written back only when tilePicture reports success. Without an active document the picture
    // is read and then placed nowhere.
    if (frmDocument* doc = activeDocument()) {
        QImage texture = doc->Picture1(2);
        if (textures::tilePicture(texture, tile)) doc->setLayerPicture(2, texture);
    }
    // Runs after every readable picture, with or without an active document.
    switchOffAutoTexture();
}

void frmMain::ImportTexturePattern() {
    const platform::MsgResult answer = platform::ui().message(
        this,
        QStringLiteral("This will import an image and then randomly layer the part of the image that is not black to "
                       "create your texture.\n\nDo you want to Import a new pattern now?"),
        platform::MsgButtons::YesNo, platform::MsgIcon::Information, kProgramTitle + QStringLiteral(" - Texture Sprinkler"));
    // Any answer but Yes ends here, before the file dialog.
    if (answer != platform::MsgResult::Yes) return;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open Texture to Layer");
    request.filter = QStringLiteral("Bitmap Files (*.BMP)|*.BMP");
    const QString path = platform::ui().openFile(this, request);
    if (path.isEmpty()) return;
    const QImage picture = platform::readPicture(path);
    // A picture that cannot be read leaves the pattern as it was.
    if (picture.isNull()) {
        reportUnreadablePicture(*this, path);
        return;
    }
    // The new pattern replaces the whole of TexPat.
    TexPat = raster::PixelBuffer::fromImage(picture);
}

void frmMain::mnuTexInvert_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    QImage texture = doc->Picture1(2);
    textures::invertPicture(texture);
    doc->setLayerPicture(2, texture);
}

void frmMain::mnuWhite_Click() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // The layer's current picture goes onto its undo stack before the fill overwrites it.
    Fnc_UndoMake(2);
    QImage texture = doc->Picture1(2);
    texture.fill(raster::kClearedPictureColor);
    doc->setLayerPicture(2, texture);
}

void frmMain::mnuClearTex_Click() {
    // ClearTexture itself pushes no undo entry, so this menu path pushes it first.
    Fnc_UndoMake(2);
    ClearTexture();
}

void frmMain::ClearTexture() {
    frmDocument* doc = activeDocument();
    // With no document there is no layer to clear, and the beep is the only response.
    if (!doc) {
        platform::ui().beep();
        return;
    }
    // Without its picture the layer shows its background, the application workspace colour.
    QImage texture = doc->Picture1(2);
    texture.fill(platform::screen().systemColor(platform::SystemColor::AppWorkspace));
    doc->setLayerPicture(2, texture);
}

void frmMain::mnuColorCopy_Click() { CopyTextureColor(); }

void frmMain::CopyTextureColor() {
    frmDocument* doc = activeDocument();
    // Nothing happens without a document or while another render is running.
    if (!doc || renderRunning()) return;
    const RenderRunning running(*this, doc);
    // The event pumps below can close the document; the QPointer then turns null, and the checks
    // after each pump end the job without touching it.
    const QPointer<frmDocument> alive(doc);
    // The stop flag, preview row and stage are reset before the busy dialog shows them.
    job().clearKillIt();
    job().previewY = 0;
    job().setStage(textures::kTransposingColor);
    showBusyDialog();
    platform::pumpEvents();
    if (!alive) return;
    DocumentLayers layers(*doc);
    // A failed load closes the busy dialog and leaves every layer as it was.
    if (!raster::loadPixelArrays(job(), layers.set())) {
        job().view().closeBusyDialog();
        return;
    }
    // The preview takes the zoom view's place while the copy runs.
    imgZoom->hide();
    PicPreview->show();
    platform::pumpEvents();
    const bool done = textures::copyTextureColor(renderBuffers.texturePixels, renderBuffers.outputPixels, job());
    // A stop has ended the job: no undo entry, nothing written.
    if (!done || !alive) return;
    // Only after a finished copy: layer 3's picture before the result goes onto its undo stack,
    // then the render is finished and only layer 3 is written back.
    doc->undoStacks.push(3, doc->Picture1(3));
    raster::finishRender(job(), layers.set());
    layers.writeBack({3});
}

}  // namespace tintforge
