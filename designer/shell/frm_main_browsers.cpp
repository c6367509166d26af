// The browsers: View's "&Effects Browser", "Te&xture Browser" and "Template &Browser", the toolbar
// keys that mirror them, what a browser asks of the main window, and DoPreviewTex.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSlider>
#include <QToolButton>
#include <functional>

#include "designer/browsers/effects_browser.h"
#include "designer/browsers/template_browser.h"
#include "designer/browsers/texture_browser.h"
#include "designer/browsers/thumbnail_browser.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_main_render_frame.h"
#include "designer/shell/palettes/effect_panel.h"

namespace tintforge {
namespace {

// One browser: its window, the View item and toolbar key that mirror it (toggles: a checked
// item and a pressed key while it is open), and how its instance is made.
struct BrowserEntry {
    // The key into browsers_, and the name that entryOf, browserClosed and the menu lambdas match
    // against.
    const char* windowName;
    const char* menuItem;
    const char* toolbarKey;
    bool toggles;
    // Builds the browser's content for the ThumbnailBrowser window. Only the effects browser reads
    // the host here, to get its previews folder.
    std::function<std::unique_ptr<BrowserInstance>(BrowserHost&)> make;
};

// A function-local static, so the table is built once on the first call and shared by every lookup
// after that.
const std::vector<BrowserEntry>& browserEntries() {
    static const std::vector<BrowserEntry> entries{
        {"frmTexBrowse", "mnuTexBrowse", "TexBrowse", true, [](BrowserHost&) { return std::make_unique<TextureBrowser>(); }},
        {"frmSkinBrowse", "mnuEFXBrowse", "EFXBrowse", true,
         [](BrowserHost& host) { return std::make_unique<EffectsBrowser>(host.previewsFolder()); }},
        {"frmTPLBrowse", "mnuBrowse", "TemplateBrowse", false, [](BrowserHost&) { return std::make_unique<TemplateBrowser>(); }},
    };
    return entries;
}

// A linear search by window name. It returns null for an unknown name, and every caller in this
// file then returns without doing anything.
const BrowserEntry* entryOf(const QString& windowName) {
    for (const BrowserEntry& e : browserEntries())
        if (windowName == QLatin1String(e.windowName)) return &e;
    return nullptr;
}

}  // namespace

// The BrowserHost handed to every browser window. Each override either forwards to frmMain or
// hands out a reference into its state, so a browser can read and change the main window's
// settings in place.
class frmMain::BrowserLink final : public BrowserHost {
public:
    explicit BrowserLink(frmMain& w) : w_(w) {}
    QWidget* hostWindow() override { return &w_; }
    void AssertDrawTools() override { w_.AssertDrawTools(); }
    QString previewsFolder() override { return w_.userFolder(QStringLiteral("Previews")); }
    // TplHideOnLoad breaks out of the switch and is returned after it. That same return also
    // covers any enum value the cases do not list.
    platform::Integer& browserSwitch(BrowserSwitch which) override {
        switch (which) {
        case BrowserSwitch::SkinShowDesc: return w_.state.SkinShowDesc;
        case BrowserSwitch::SkinHideOnLoad: return w_.state.SkinHideOnLoad;
        case BrowserSwitch::TplShowDesc: return w_.state.TplShowDesc;
        case BrowserSwitch::TplHideOnLoad: break;
        }
        return w_.state.TplHideOnLoad;
    }
    platform::Integer& BrowseLoad() override { return w_.browseLoad_; }
    void browserClosed(const QString& windowName) override { w_.browserClosed(windowName); }
    bool renderRunning() const override { return w_.renderRunning(); }
    platform::Integer& TexIndex() override { return w_.state.TexIndex; }
    // The captions come out in the same order as mnuTexStyle, so a caption's position is the Index
    // that mnuTexStyle_Click expects.
    QStringList texStyleCaptions() const override {
        QStringList captions;
        for (const QAction* a : w_.mnuTexStyle) captions << a->text();
        return captions;
    }
    // If several items are checked, the last one wins. The result is -1 when none of mnuTexStyle
    // is checked.
    int checkedTexStyle() const override {
        int checked = -1;
        for (std::size_t i = 0; i < w_.mnuTexStyle.size(); ++i)
            if (w_.mnuTexStyle[i]->isChecked()) checked = int(i);
        return checked;
    }
    void mnuTexStyle_Click(int Index) override { w_.mnuTexStyle_Click(Index); }
    TexturePreviewResult DoPreviewTex(const raster::LayerSet& work, const QString& cacheFile) override {
        return w_.DoPreviewTex(work, cacheFile);
    }
    QString templatesFolder() override { return w_.userFolder(QStringLiteral("Templates")); }
    std::array<uint32_t, 24> swatches() const override { return w_.swatches(); }
    void setHourglass(bool on) override {
        if (on) w_.setCursor(Qt::WaitCursor);
        else w_.unsetCursor();
    }
    // TPLDir is set to the browser's folder before the file is opened with mode 0.
    void openTemplateFile(const QString& folder, const QString& path) override {
        w_.state.TPLDir = folder;
        w_.FNC_FileOpen(0, path);
    }
    QStringList effectsFolders() override { return w_.effectsFolders(); }
    QString EFXFile() const override { return w_.state.EFXFile; }
    EffectPreviewResult DoPreview(const raster::LayerSet& work, const QString& cacheFile,
                                  const QString& effectsFile) override {
        return w_.DoPreview(work, cacheFile, effectsFile);
    }
    void openEffectsFile(const QString& folder, const QString& file) override { w_.openEffectsFile(folder, file); }

private:
    frmMain& w_;
};

// A View item that cannot be found is skipped, and that browser is then left without a menu
// connection.
void frmMain::connectBrowserCommands() {
    for (const BrowserEntry& e : browserEntries()) {
        auto* item = findChild<QAction*>(QString::fromLatin1(e.menuItem));
        if (!item) continue;
        const QString name = QString::fromLatin1(e.windowName);
        connect(item, &QAction::triggered, this, [this, name] { browserMenuClick(name); });
    }
}

// Returns null when there is no entry, when the stored pointer is null, or when the browser
// reports itself closed. A closed window still in the map therefore counts as absent, and the next
// open builds a new one.
ThumbnailBrowser* frmMain::browser(const QString& windowName) const {
    const auto found = browsers_.find(windowName);
    if (found == browsers_.end() || !found->second || found->second->isClosed()) return nullptr;
    return found->second;
}

// Decides whether the browser should be on. A non-toggling browser (the Template one) is always
// on. A toggling one follows its View item's check, and its toolbar key is set to match.
void frmMain::browserMenuClick(const QString& windowName) {
    const BrowserEntry* e = entryOf(windowName);
    if (!e) return;
    auto* item = findChild<QAction*>(QString::fromLatin1(e->menuItem));
    const bool on = !e->toggles || (item && item->isChecked());
    if (e->toggles)
        if (QToolButton* key = toolButton(QString::fromLatin1(e->toolbarKey))) key->setChecked(on);
    // Off closes an open browser; if none is open, nothing else happens.
    if (!on) {
        if (ThumbnailBrowser* open = browser(windowName)) open->close();
        return;
    }
    // If the browser is already open, it is brought forward instead of creating a second one.
    if (ThumbnailBrowser* open = browser(windowName)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) mdi->setActiveSubWindow(sub);
        return;
    }
    // The link is created once, on the first open, and shared by all browsers after that.
    if (!browserLink_) browserLink_ = std::make_shared<BrowserLink>(*this);
    auto* window = new ThumbnailBrowser(*browserLink_, e->make(*browserLink_));
    QMdiSubWindow* sub = addChildWindow(window);
    // The window goes away by itself once it is closed and nothing of it runs.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // Replaces any pointer stored earlier under the same name, including one to a closed window.
    browsers_[windowName] = window;
    // Form_Load runs only after the window has been added as a child window and recorded in
    // browsers_.
    window->Form_Load();
}

// The toolbar path. For example, when TexBrowse is released, mnuTexBrowse is unchecked, so
// browserMenuClick reads it as off and closes the texture browser. The key and the item therefore
// always end up agreeing.
void frmMain::browserButtonClick(const QString& windowName) {
    const BrowserEntry* e = entryOf(windowName);
    if (!e) return;
    if (e->toggles) {
        // The key's state after the click is the item's mark.
        const QToolButton* key = toolButton(QString::fromLatin1(e->toolbarKey));
        if (auto* item = findChild<QAction*>(QString::fromLatin1(e->menuItem)))
            item->setChecked(key && key->isChecked());
    }
    browserMenuClick(windowName);
}

// Called through the link when a browser closes. It unchecks both the key and the item, so the
// next click opens the browser again. Non-toggling entries have nothing to reset.
void frmMain::browserClosed(const QString& windowName) {
    const BrowserEntry* e = entryOf(windowName);
    if (!e || !e->toggles) return;
    if (QToolButton* key = toolButton(QString::fromLatin1(e->toolbarKey))) key->setChecked(false);
    if (auto* item = findChild<QAction*>(QString::fromLatin1(e->menuItem))) item->setChecked(false);
}

// Returns with ran false when a render is already running or the pixel arrays fail to load.
// Otherwise it renders the chosen texture style into work and writes work[2]'s image to cacheFile.
TexturePreviewResult frmMain::DoPreviewTex(const raster::LayerSet& work, const QString& cacheFile) {
    TexturePreviewResult result;
    if (renderRunning()) return result;
    // Held until the function returns, so the running state covers every path after this point.
    const RenderRunning running(*this);
    job().clearKillIt();
    setStatusText(render::kRenderingPleaseWait);
    showBusyDialog();
    // On failure the busy dialog is closed before returning. The slider guard is not built yet, so
    // the slider is left untouched.
    if (!raster::loadPixelArrays(job(), work)) {
        job().view().closeBusyDialog();
        return result;
    }
    // The density slider shows the style's preset while it renders and its own value after,
    // whatever way the render ends.
    QSlider* density = effectPanel ? effectPanel->Slider(1) : nullptr;
    struct SliderBack {
        QSlider* slider;
        int value;
        ~SliderBack() {
            if (slider) slider->setValue(value);
        }
    } back{density, density ? density->value() : 0};
    const int index = state.TexIndex;
    // An out-of-range TexIndex, such as -1, skips generation. finishRender and the thumbnail write
    // still run, and ran is still set to true.
    if (index >= 0 && index < textures::kTexStyleCount) {
        const textures::TexStyle& style = textures::kTexStyleTable[std::size_t(index)];
        if (density) density->setValue(style.thumbnailDensity);
        // The busy dialog is closed while ImportTexturePattern runs and shown again afterwards.
        if (QLatin1String(style.caption) == QLatin1String("Pattern Decoupage...") && TexPat.isEmpty()) {
            job().view().closeBusyDialog();
            ImportTexturePattern();
            showBusyDialog();
        }
        raster::EffectSettings settings = currentEffects();
        // The effect density is taken from the style's thumbnail density, the same value the
        // slider shows during this render.
        settings.effectDensity = style.thumbnailDensity;
        const QString caption = QString::fromLatin1(style.caption);
        // The browser's work pictures hold no objects to draw around.
        GenerateTexture(settings, work, &caption);
    }
    raster::finishRender(job(), work);
    result.ran = true;
    // The write's outcome is reported separately, so ran stays true even when the write fails.
    result.writeError = browsers::writeThumbnail(work[2].image, cacheFile);
    return result;
}

}  // namespace tintforge
