// Tools > "&Transpose Text Down Now" and the Render Tools that repair picture templates:
// "C&onvert Key Colors..." and "&Pattern Check".
#include <QLabel>
#include <QPointer>

#include "designer/program_info.h"
#include "designer/raster/layers.h"
#include "designer/render/key_tools.h"
#include "designer/render/text_transpose.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_main_render_frame.h"
#include "designer/textures/effects_file.h"
#include "platform/events.h"
#include "platform/text_file.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

// Notices for a tool asked for on a drawn template (TemplateType 0). These tools work only on
// picture templates, so each one stops after its notice.
const QString kTextDownDrawnTemplate = QStringLiteral(
    "This feature is only usable on image templates,\nnative templates can still be adjusted down for\nbutton down "
    "images by selecting \"Auto Text Down\"");
const QString kKeyConvertDrawnTemplate =
    QStringLiteral("Key color conversion is only appropriate on templates imported as bitmaps into Tintforge");
const QString kLocateEffectsFile = QStringLiteral("Please locate an effects file which defines this images template colors.");
const QString kPatternCheckDrawnTemplate = QStringLiteral(
    "Template patterning is only an issue on templates created in another graphics package and imported as bitmaps "
    "into Tintforge");
// This question is asked before Pattern Check touches anything, and any answer but OK leaves the
// document untouched.
const QString kPatternCheckQuestion = QStringLiteral(
    "This function will highlight the differences in color in your template in an effort to make apparent any color "
    "patterning that may have occured when you made the template.\n\nYou can undo the changes by pressing Edit -> "
    "Undo (You must have Undo enabled to allow this).\n\nPress OK to Proceed...");

// Every message from these tools carries the program title as its caption. The button pressed is
// returned, but only Pattern Check reads it.
platform::MsgResult tell(frmMain& w, const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon) {
    return platform::ui().message(&w, text, buttons, icon, kProgramTitle);
}

// The active document when it is a picture template; none for no document, a browser, or a
// render already running, and none after the notice for a drawn template.
frmDocument* pictureTemplate(frmMain& w, const QString& drawnNotice, platform::MsgIcon icon) {
    frmDocument* doc = w.activeDocument();
    // A tool is refused while any command is marked running, because it would write the same
    // render buffers and job that the running command uses.
    if (!doc || w.renderRunning()) return nullptr;
    if (doc->model.TemplateType == 0) {
        tell(w, drawnNotice, platform::MsgButtons::Ok, icon);
        return nullptr;
    }
    return doc;
}

// Keeps the document open while a tool lets events run.
class HeldDocument {
public:
    // The hold is taken on construction and released in the destructor. The QPointer turns null if
    // the document object is destroyed meanwhile, so a deleted document is never touched.
    explicit HeldDocument(frmDocument& doc) : doc_(&doc) { doc.holdOpen(true); }
    ~HeldDocument() {
        if (doc_) doc_->holdOpen(false);
    }
    HeldDocument(const HeldDocument&) = delete;
    HeldDocument& operator=(const HeldDocument&) = delete;
    // False once the document has been deleted while events ran. Each tool checks this before
    // writing results back and drops its work if so.
    bool alive() const { return !doc_.isNull(); }

private:
    QPointer<frmDocument> doc_;
};

// The end of a tool on the work pictures: layer k := DocTemp k, written into the document the
// tool started on.
void finishTool(frmMain& w, DocumentLayers& layers) {
    // The job's DocTemp snapshots become layers 1 to 3, and all three are written back. Layers a
    // tool did not change go back as they were copied in.
    raster::finishFromSnapshot(w.job(), layers.set());
    layers.writeBack({1, 2, 3});
}

}  // namespace

void frmMain::mnuTextDown_Click() {
    frmDocument* doc = pictureTemplate(*this, kTextDownDrawnTemplate, platform::MsgIcon::None);
    if (!doc) return;
    // RenderRunning is declared before HeldDocument, so it is destroyed after it. The hold is
    // released first, and only then can the destructor queue a close that was asked for during the
    // tool.
    const RenderRunning running(*this, doc);
    const HeldDocument held(*doc);
    // Clears the kill flag so that a stop left from an earlier command does not end this one at
    // once.
    job().clearKillIt();
    DocumentLayers layers(*doc);
    // Snapshots all three layers into DocTemp; finishTool writes them back at the end.
    raster::copyLayersToDocTemp(renderBuffers, layers.set());
    // A template that cannot be loaded ends the tool with no change and no undo entry.
    if (!raster::loadTemplatePixels(renderBuffers, layers.set())) return;
    // Unlike the render pass, this callback does not remember whether the window was enabled: it
    // sets the window to whatever the transposition asks.
    const bool done = render::transposeTextDown(renderBuffers.templatePixels, renderColors().keys, job(),
                                                [this](bool on) { setEnabled(on); });
    // A stopped transposition commits nothing.
    if (!done || !held.alive()) return;
    renderBuffers.templatePixels.writeInto(renderBuffers.docTemp(1));
    // The undo entry holds layer 1 as it was before finishTool overwrites it with DocTemp 1.
    doc->undoStacks.push(1, doc->Picture1(1));
    finishTool(*this, layers);
}

void frmMain::mnuKeyConvert_Click() {
    frmDocument* doc = pictureTemplate(*this, kKeyConvertDrawnTemplate, platform::MsgIcon::Information);
    if (!doc) return;
    // The file is read and checked before the busy dialog or the document is touched.
    tell(*this, kLocateEffectsFile, platform::MsgButtons::Ok, platform::MsgIcon::None);
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open Effects File");
    request.folder = userFolder(QStringLiteral("Effects"));
    request.filter = QStringLiteral("Effects Settings (*.efx)|*.efx");
    const QString path = platform::ui().openFile(this, request);
    // An empty path means the file dialog was cancelled: there is only a beep, and nothing else
    // changes.
    if (path.isEmpty()) {
        platform::ui().beep();
        return;
    }
    const std::optional<QStringList> lines = platform::readTextLines(path);
    // A file that cannot be read and a file without readable key colours both end up as nullopt
    // here, and both get the same message.
    const auto oldKeys = lines ? textures::effectsFileKeyColors(*lines) : std::nullopt;
    if (!oldKeys) {
        tell(*this,
             QStringLiteral("The key colors could not be read from this file:\n") + path +
                 QStringLiteral("\n\nAn effects file holds them as numbers on its lines 20 to 25."),
             platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return;
    }
    const RenderRunning running(*this, doc);
    const HeldDocument held(*doc);
    job().clearKillIt();
    job().setStage(QStringLiteral("Converting Key Colors..."));
    platform::pumpEvents();
    sbStatusBarPanel1->setText(QStringLiteral("Converting, please wait..."));
    showBusyDialog();
    DocumentLayers layers(*doc);
    raster::copyLayersToDocTemp(renderBuffers, layers.set());
    // The undo entry is pushed before the conversion runs, while layer 1 still holds the old key
    // colours.
    doc->undoStacks.push(1, doc->Picture1(1));
    job().setOldStat(0);
    // DocTemp 1 is rewritten in place, from the file's key colours to the current ones. The
    // callback runs per column with x and the picture width, and returns false to stop.
    const bool done = render::convertKeyColors(
        renderBuffers.docTemp(1), *oldKeys, render::keyColorList(renderColors().keys),
        [this, &held](int x, int width) {
            // A stop asked for in the job ends the conversion. A document deleted mid-way also
            // cancels the render, so nothing is written to it.
            if (!job().columnDone(raster::columnPercent(x, width), x)) return false;
            if (held.alive()) return true;
            job().cancelRender();
            return false;
        });
    if (!done || !held.alive()) return;
    finishTool(*this, layers);
    job().cancelRender();
}

void frmMain::mnuPatnCheck_Click() {
    frmDocument* doc = pictureTemplate(*this, kPatternCheckDrawnTemplate, platform::MsgIcon::Information);
    if (!doc) return;
    if (tell(*this, kPatternCheckQuestion, platform::MsgButtons::OkCancel, platform::MsgIcon::Information) !=
        platform::MsgResult::Ok)
        return;
    const RenderRunning running(*this, doc);
    const HeldDocument held(*doc);
    job().clearKillIt();
    sbStatusBarPanel1->setText(QStringLiteral("Pattern Checking... Please Wait"));
    // No busy dialog: input is blocked while the check lets events run.
    setEnabled(false);
    DocumentLayers layers(*doc);
    raster::copyLayersToDocTemp(renderBuffers, layers.set());
    doc->undoStacks.push(1, doc->Picture1(1));
    const render::PatternCheckResult result =
        render::patternCheck(renderBuffers.docTemp(1), render::keyColorList(renderColors().keys), [this, &held] {
            platform::pumpEvents();
            if (!job().killIt() && held.alive()) return true;
            job().cancelRender();
            return false;
        });
    setEnabled(true);
    if (!result.completed || !held.alive()) return;
    finishTool(*this, layers);
    job().cancelRender();
}

}  // namespace tintforge
