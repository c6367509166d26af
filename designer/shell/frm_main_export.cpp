// Tools > "Export to Dozudar &Brisvan...": the menu export over the active document.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <array>

#include "designer/documents/frm_document.h"
#include "designer/export/button_export.h"
#include "designer/export/frm_brisvan.h"
#include "designer/export/frm_export_buttons.h"
#include "designer/export/menu_export.h"
#include "designer/raster/layers.h"
#include "designer/render/render_pipeline.h"
#include "designer/program_info.h"
#include "designer/shell/frm_main.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/numeric.h"
#include "platform/ui.h"

namespace tintforge {
namespace {

// nativeTemplate shows this when the active document is a picture template.
const QString kNativeTemplatesOnly = QStringLiteral(
    "This function is only appropriate for native Tintforge templates, not templates imported as images.");

// Rounds into the range ±1,000,000, so a coordinate of 2,000,000 becomes 1,000,000.
int pixels(double v) { return platform::roundClamped<int>(v, -1000000, 1000000); }

// Whether the image undo stack changed: a render pushed the layer it was about to change.
bool undoPushed(const std::vector<UndoSlot>& before, const std::vector<UndoSlot>& after) {
    // A different slot count means a push. With equal counts, any slot whose layer or picture
    // cache key differs also counts, which covers a full stack that shifts its slots while keeping
    // its size.
    if (before.size() != after.size()) return true;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].layer != after[i].layer || before[i].picture.cacheKey() != after[i].picture.cacheKey()) return true;
    return false;
}

// The export's host over the main window, the active document and the export dialog. The
// document is held open while the export runs; should it go all the same, the export stops
// at its next look at KillIt and nothing more is read from it or rendered.
class DocumentExportHost final : public imageout::ExportHost {
public:
    // The hold is taken here and released in the destructor, but only if the document still
    // exists; the QPointer becomes null once the document is deleted.
    DocumentExportHost(frmMain& w, frmDocument& doc) : w_(w), doc_(&doc) { doc.holdOpen(true); }
    ~DocumentExportHost() override {
        if (doc_) doc_->holdOpen(false);
    }
    // Copying is removed so each hold is released exactly once.
    DocumentExportHost(const DocumentExportHost&) = delete;
    DocumentExportHost& operator=(const DocumentExportHost&) = delete;
    // Set after construction. While it is null, dialog calls are skipped and messages use the main
    // window as their parent.
    imageout::frmBrisvan* dialog = nullptr;

    std::vector<imageout::ExportObject> objects() const override {
        std::vector<imageout::ExportObject> out;
        if (!doc_) return out;
        // Objects are numbered from 1 up to ObjCnt inclusive. Each rectangle comes from the
        // object's image bounds, rounded to whole pixels.
        for (int i = 1; i <= doc_->model.ObjCnt(); ++i) {
            const documents::TemplateObject& o = doc_->model.object(i);
            const QRect rect(pixels(o.imgObject.left), pixels(o.imgObject.top), pixels(o.imgObject.width),
                             pixels(o.imgObject.height));
            out.push_back({o.shpFill.fillSlot, o.isLive(), rect, o.lblText.caption});
        }
        return out;
    }
    QImage outputLayer() const override { return doc_ ? doc_->Picture1(3) : QImage(); }
    QImage templateSnapshot() override {
        if (!doc_) return {};
        // doc_ is checked again after PrintScreen, since the document may be gone once it returns.
        w_.PrintScreen(*doc_, 1);
        return doc_ ? doc_->Picture1(1) : QImage();
    }
    // The transparency key is swatch 11, turned into an RGB value.
    QRgb transparencyKey() const override { return documents::rgbOfSwatch(w_.swatches()[11]); }
    void selectOutputTab() override {
        if (doc_) doc_->selectTab(3);
    }
    bool smoothCorners() override {
        // True only when the render pushed an undo slot, that is, when it was about to change a
        // layer.
        return pushes([this] { w_.mnuAccents_Click(0); });
    }
    bool renderButtons(int state) override {
        return pushes([this, state] { w_.mnuButtons_Click(state); });
    }
    void undo() override {
        if (doc_) w_.mnuEditUndo_Click();
    }
    void keepDocument() override {
        if (!doc_) return;
        keptLayers_ = doc_->layers();
        keptUndo_ = doc_->undoStacks;
        keptTab_ = doc_->selectedTab();
    }
    void restoreDocument() override {
        if (!doc_) return;
        // Only layers 1 to 3 are put back, so slot 0 of keptLayers_ is never used. Call
        // keepDocument first; otherwise empty pictures and tab 3 are restored.
        for (int k = 1; k <= 3; ++k) doc_->restoreLayerPicture(k, keptLayers_[static_cast<std::size_t>(k)]);
        doc_->undoStacks = keptUndo_;
        doc_->selectTab(keptTab_);
    }
    // A deleted document counts as a stop request.
    bool killIt() const override { return !doc_ || w_.job().killIt(); }
    void clearKillIt() override { w_.job().clearKillIt(); }

    void showNames(const QString& name, const QString& folder) override {
        if (dialog) dialog->showNames(name, folder);
    }
    void disableCommands() override {
        if (dialog) dialog->disableCommands();
    }
    void highlightStep(int k, bool on) override {
        if (dialog) dialog->highlightStep(k, on);
    }
    void pumpEvents() override { platform::pumpEvents(); }
    platform::MsgResult message(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon) override {
        QWidget* parent = dialog ? static_cast<QWidget*>(dialog) : &w_;
        return platform::ui().message(parent, text, buttons, icon, kProgramTitle);
    }

private:
    template <class Render>
    bool pushes(Render render) {
        if (!doc_) return false;
        // Copied before the render so undoPushed can compare the stack before and after.
        const std::vector<UndoSlot> before = doc_->undoStacks.imgUndo;
        render();
        // Reports false if the document went away during the render.
        return doc_ && undoPushed(before, doc_->undoStacks.imgUndo);
    }

    frmMain& w_;
    QPointer<frmDocument> doc_;
    std::array<QImage, 4> keptLayers_;
    ImageUndoStacks keptUndo_;
    int keptTab_ = 3;
};

// The busy dialog of the button export.
class BusyButtonProgress final : public imageout::ButtonExportProgress {
public:
    explicit BusyButtonProgress(frmMain& w) : w_(w) {}
    bool startButton(int n) override {
        // For n = 2 the stage reads "Exporting Button 2...". Returning false stops the export once
        // KillIt is set.
        w_.job().setStage(QStringLiteral("Exporting Button ") + QString::number(n) + QStringLiteral("..."));
        platform::pumpEvents();
        return !w_.job().killIt();
    }

private:
    frmMain& w_;
};

// The active document when it is a drawn template; none for no document or a browser, and none
// with a notice for a picture template.
frmDocument* nativeTemplate(frmMain& w) {
    frmDocument* doc = w.activeDocument();
    if (!doc) return nullptr;
    // Type 1 is a template imported as an image.
    if (doc->model.TemplateType == 1) {
        platform::ui().message(&w, kNativeTemplatesOnly, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                               kProgramTitle);
        return nullptr;
    }
    return doc;
}

}  // namespace

void frmMain::addExportCommands(QMenu* tools) {
    // The button export command is added only if the options submenu exists.
    if (QMenu* options = tools->findChild<QMenu*>(QStringLiteral("mnuTintforgeOptn"))) {
        QAction* buttons = options->addAction(QStringLiteral("&Export Button Images..."));
        buttons->setObjectName(QStringLiteral("mnuExportBtns"));
        connect(buttons, &QAction::triggered, this, &frmMain::FNC_ExportButtons);
    }
    tools->addSeparator();
    QAction* brisvan = tools->addAction(QStringLiteral("Export to Dozudar &Brisvan..."));
    brisvan->setObjectName(QStringLiteral("mnuBrisvan"));
    brisvan->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    connect(brisvan, &QAction::triggered, this, &frmMain::mnuBrisvan_Click);
}

void frmMain::mnuBrisvan_Click() {
    frmDocument* doc = nativeTemplate(*this);
    if (!doc) return;
    // The host outlives the modal dialog, so the document stays held until the dialog closes.
    DocumentExportHost host(*this, *doc);
    imageout::frmBrisvan dialog(this, swatches()[8], platform::joinPath(platform::programFolder(), QStringLiteral("brisvan")),
                                [&host](const imageout::MenuExportOptions& o) { return imageout::runMenuExport(o, host); });
    host.dialog = &dialog;
    dialog.exec();
    // Clears any stop left by the export, so the next job does not start already stopped.
    job().clearKillIt();
}

void frmMain::FNC_ExportButtons() {
    frmDocument* doc = nativeTemplate(*this);
    if (!doc) return;
    imageout::ButtonExportOptions options{state.ExportPrefix, state.ExportSuffix, state.ExportNameBy, state.ExportAsJpeg};
    {
        // The dialog is scoped so it is destroyed before the export starts.
        imageout::frmExportButtons dialog(this, options);
        dialog.exec();
    }
    // The options are stored even when the dialog was cancelled; the cancel check comes after.
    state.ExportPrefix = options.prefix;
    state.ExportSuffix = options.suffix;
    state.ExportNameBy = static_cast<platform::Integer>(options.nameBy);
    state.ExportAsJpeg = static_cast<platform::Integer>(options.asJpeg);
    platform::pumpEvents();
    if (options.cancelled()) return;
    job().clearKillIt();
    sbStatusBarPanel1->setText(QStringLiteral("Exporting, please wait..."));
    showBusyDialog();
    std::array<raster::LayerPicture, 3> layers;
    // Document layers 1 to 3 go into array slots 0 to 2.
    for (int k = 1; k <= 3; ++k) layers[static_cast<std::size_t>(k - 1)].image = doc->Picture1(k);
    raster::copyLayersToDocTemp(renderBuffers, raster::LayerSet(layers[0], layers[1], layers[2]));
    DocumentExportHost host(*this, *doc);
    BusyButtonProgress progress(*this);
    const imageout::ButtonExportResult result = imageout::exportButtonImages(
        host.objects(), doc->Picture1(3), options, userFolder(QStringLiteral("Exports")),
        state.JPEGQuality, progress);
    job().view().closeBusyDialog();
    activateWindow();
    // The icon becomes an exclamation when any button failed to export.
    platform::ui().message(this, imageout::buttonExportMessage(result), platform::MsgButtons::Ok,
                           result.failed.isEmpty() ? platform::MsgIcon::Information : platform::MsgIcon::Exclamation,
                           kProgramTitle);
}

}  // namespace tintforge
