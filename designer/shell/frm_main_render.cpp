// The Render menu, Render Edge Map, the texture styles and the toolbar's render buttons.
#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

#include "designer/documents/frm_document.h"
#include "designer/render/edge_map.h"
#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/render/render_pipeline.h"
#include "designer/render/skin_surface.h"
#include "designer/render/text_transpose.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_main_render_frame.h"
#include "designer/shell/palettes/effect_panel.h"
#include "designer/shell/palettes/swatch_panel.h"
#include "designer/shell/toolbar_icons.h"
#include "designer/shell/toolbar_table.h"
#include "designer/textures/tex_styles.h"
#include "designer/textures/texture_context.h"
#include "platform/events.h"
#include "platform/random_source.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::Integer;
raster::EffectSettings frmMain::currentEffects() const {
    // The panel and the Tools menu as they stand now; their start values before they exist.
    return effectPanel ? effectPanel->settings() : raster::EffectSettings{};
}

render::RenderColors frmMain::renderColors() const { return renderColorsOf(swatchPanel->colourFields(), swatches()); }

// Six key colours, then the RGB triples of four areas, then swatch slots 19 to 23 for shine and
// the gel colours. The slot numbers are fixed, so the swatch table must have at least 24 entries.
render::RenderColors renderColorsOf(const ColourFields& f, const documents::SwatchTable& sw) {
    render::RenderColors c;
    c.keys = {static_cast<int32_t>(f.BACK_clr), static_cast<int32_t>(f.FLAT_clr), static_cast<int32_t>(f.BTN_clr),
              static_cast<int32_t>(f.PANEL_clr), static_cast<int32_t>(f.TEXT_clr), static_cast<int32_t>(f.GLOW_clr)};
    c.formArea = {f.BseRed, f.BseGrn, f.BseBlu};
    c.buttons = {f.BtnRed, f.BtnGrn, f.BtnBlu};
    c.text = {f.TxtRed, f.TxtGrn, f.TxtBlu};
    c.display = {f.DgiRed, f.DgiGrn, f.DgiBlu};
    c.shine = int32_t(sw[19]), c.gelButtons = int32_t(sw[20]), c.gelText = int32_t(sw[21]);
    c.activeGel = int32_t(sw[22]), c.downGel = int32_t(sw[23]);
    return c;
}

// Built on first use from renderView() and renderBuffers; every later call returns the same job.
raster::RenderJob& frmMain::job() {
    if (!job_) job_ = std::make_unique<raster::RenderJob>(renderView(), renderBuffers);
    return *job_;
}

// A caption's position is its command number, and separators use up numbers too. So Form Area is
// 2, Flat Area 6, Text 7, Texture 9 and Weathering 10.
void frmMain::buildRenderMenu() {
    QMenu* render = menuBar()->addMenu(QStringLiteral("&Render"));
    render->menuAction()->setObjectName(QStringLiteral("mnuRenderTop"));
    const QStringList captions{"&Complete Skin", "-", "Form &Area", "&Buttons", "A&ccents", "&Display",
                               "F&lat Area", "T&ext", "-", "Te&xture", "Texture &Weathering"};
    QMenu* accents = nullptr;
    for (int i = 0; i < captions.size(); ++i) {
        if (captions[i] == QLatin1String("-")) {
            render->addSeparator();
            continue;
        }
        // Positions 3 and 4 become submenus rather than items. Opening one calls mnuRender_Click(3
        // or 4), which only records the command and refreshes availability.
        if (i == 3 || i == 4) {
            QMenu* sub = render->addMenu(captions[i]);
            sub->setObjectName(i == 3 ? QStringLiteral("mnuButtonsMenu") : QStringLiteral("mnuAccentsMenu"));
            connect(sub, &QMenu::aboutToShow, this, [this, i] { mnuRender_Click(i); });
            if (i == 3) buttonsMenu_ = sub;
            else accents = sub;
            continue;
        }
        QAction* item = render->addAction(captions[i]);
        item->setObjectName(QStringLiteral("mnuRender%1").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { mnuRender_Click(i); });
    }
    const QStringList kinds{QStringLiteral("Use &Skin Buttons"), QStringLiteral("Use D&ome Buttons"),
                            QStringLiteral("Use &Gel Buttons")};
    // The three button kinds start with Skin Buttons checked; the items are stored so the kind's
    // mark can be changed later.
    for (int i = 0; i < 3; ++i) {
        QAction* a = buttonsMenu_->addAction(kinds[i]);
        a->setObjectName(QStringLiteral("mnuUseButtons%1").arg(i));
        a->setCheckable(true);
        a->setChecked(i == 0);
        connect(a, &QAction::triggered, this, [this, i] { mnuUseButtons_Click(i); });
        mnuUseButtons[static_cast<std::size_t>(i)] = a;
    }
    buttonsMenu_->addSeparator();
    const QStringList states{"&Up Buttons", "&Active Buttons", "&Down Buttons", "&Blank Buttons"};
    for (int i = 0; i < states.size(); ++i) {
        QAction* a = buttonsMenu_->addAction(states[i]);
        a->setObjectName(QStringLiteral("mnuButtons%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuButtons_Click(i); });
    }
    // The finishing filters.
    const QStringList accentCaptions{"Smooth Edges (&Normal)", "Smooth Edges (&Plus Text)", "Line S&moothing", "-",
                                     "&Display Glow", "&Button Glow", "-", "&Surface Shine", "Display &Grain", "-",
                                     "&Lamp Displays (On)", "Lamp Displays (O&ff)"};
    // Separators use up positions 3, 6 and 9, so Display Glow is accent 4 and Lamp Displays (On)
    // is 10.
    for (int i = 0; i < accentCaptions.size(); ++i) {
        if (accentCaptions[i] == QLatin1String("-")) {
            accents->addSeparator();
            continue;
        }
        QAction* a = accents->addAction(accentCaptions[i]);
        a->setObjectName(QStringLiteral("mnuAccents%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuAccents_Click(i); });
    }
    render->addSeparator();
    buildPhotoRenderMenu(render);
    render->addSeparator();
    mnuEdgeMap = render->addAction(QStringLiteral("&Render Edge Map"));
    mnuEdgeMap->setObjectName(QStringLiteral("mnuEdgeMap"));
    connect(mnuEdgeMap, &QAction::triggered, this, &frmMain::mnuEdgeMap_Click);

    QMenu* texture = menuBar()->addMenu(QStringLiteral("Te&xture"));
    texture->setObjectName(QStringLiteral("mnuTexture"));
    // One checkable item per texture-style row; the row index is what mnuTexStyle_Click receives.
    for (std::size_t i = 0; i < textures::kTexStyleTable.size(); ++i) {
        QAction* a = texture->addAction(QString::fromLatin1(textures::kTexStyleTable[i].caption));
        a->setObjectName(QStringLiteral("mnuTexStyle%1").arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { mnuTexStyle_Click(static_cast<int>(i)); });
        mnuTexStyle[i] = a;
    }
    texture->addSeparator();
    addTextureLayerCommands(texture);
    // The design-time mark until a style is chosen or an effects file names one.
    for (QAction* a : mnuTexStyle) a->setChecked(a->text() == QLatin1String("Brushed Steel"));
}

void frmMain::mnuTexStyle_Click(int Index) {
    // The marks are exclusive, and the chosen item's text becomes the current style. An index out
    // of range clears every mark and leaves DoTexStyle as it was.
    for (std::size_t i = 0; i < mnuTexStyle.size(); ++i) {
        const bool on = static_cast<int>(i) == Index;
        mnuTexStyle[i]->setChecked(on);
        if (on) state.DoTexStyle = mnuTexStyle[i]->text();
    }
    // The comparison is on the item's exact text, so that table caption must read exactly "Pattern
    // Decoupage..." to open the pattern import.
    if (state.DoTexStyle == QLatin1String("Pattern Decoupage...")) ImportTexturePattern();
}

textures::GenerateResult frmMain::GenerateTexture(const raster::EffectSettings& settings,
                                                  const raster::LayerSet& layers, const QString* style,
                                                  const frmDocument* objectsOf) {
    textures::TextureContext ctx{renderBuffers.texturePixels, settings, platform::randomSource(), job(), &layers, nullptr,
                                 &TexPat};
    // Slider 1 gives the form's width and slider 0 its height.
    ctx.formWidth = Slider17[1]->value();
    ctx.formHeight = Slider17[0]->value();
    // Only live objects, numbered from 1 to ObjCnt, add their rectangles; with no document given,
    // the list stays empty.
    if (objectsOf)
        for (int i = 1; i <= objectsOf->model.ObjCnt(); ++i)
            if (objectsOf->model.isLive(i)) {
                const auto& o = objectsOf->model.object(i).imgObject;
                ctx.objects.emplace_back(o.left, o.top, o.width, o.height);
            }
    // A null style falls back to the style chosen in the Texture menu.
    return textures::generateTexture(ctx, style ? *style : state.DoTexStyle);
}

// The RenderRunning guard covers the whole render. Commands 1 and 8 (separators) and 3 and 4
// (submenus) stop after being recorded. Every other command resets the sub-command to 0.
void frmMain::mnuRender_Click(int Index) {
    if (!activeChild() || renderRunning()) return;
    frmDocument* doc = activeDocument();
    const RenderRunning running(*this, doc);
    state.LastRender = static_cast<Integer>(Index);
    applyCommandAvailability();
    if (Index == 1 || Index == 3 || Index == 4 || Index == 8) return;
    state.LastRenderSub = 0;
    // A browser records the command and renders nothing.
    if (!doc) return;
    // With an object selected, the selection is dropped and pending events run before the layers
    // load, so the render does not take in the selection.
    if (doc->model.ObjIndex > 0) {
        state.CreatingShape = false;
        doc->SelectNone();
        platform::pumpEvents();
    }
    job().clearKillIt();
    DocumentLayers layers(*doc);
    if (!loadForRender(*this, layers)) return;
    renderStart_ = QDateTime::currentSecsSinceEpoch();
    RenderSteps steps(*this, *doc, layers);
    const render::RenderOutcome outcome = render::runRenderMenuPasses(Index, steps);
    // The busy dialog always goes: a stop in the edge map would otherwise leave the window disabled.
    job().view().closeBusyDialog();
    if (outcome == render::RenderOutcome::StoppedInEdgeMap) return;
    // Layers 2 and 3 always go back to the document. For TemplateType 1, the template pixels are
    // first copied into picture 0 and then layer 1 is written back too.
    layers.writeBack({2, 3});
    if (doc->model.TemplateType == 1) {
        renderBuffers.templatePixels.writeInto(layers.pictures[0].image);
        layers.writeBack({1});
    }
    focusDocument(*doc);
    txtCoord->setText(QString::number(QDateTime::currentSecsSinceEpoch() - renderStart_) + QStringLiteral(" seconds"));
}

void frmMain::focusDocument(frmDocument& doc) {
    // The document rendered is current, whatever was clicked meanwhile. The keys go where they
    // went before the render (the caption box, the canvas), not to whichever control the
    // window's enabling left the focus on; to the document when that control cannot take them.
    activateWindow();
    activateDocument(&doc);
    // The saved focus target is used only while a render is running. A QPointer whose widget has
    // gone yields null, so the document takes the focus.
    QWidget* keys = renderRunning() ? keysBeforeRender_.data() : nullptr;
    // A target inside the MDI area but outside this document belongs to another document, so it is
    // passed over.
    const bool inOtherDocument = keys && mdi->isAncestorOf(keys) && !doc.isAncestorOf(keys) && keys != &doc;
    if (keys && keys->window() == this && keys->isEnabled() && keys->isVisible() && !inOtherDocument)
        keys->setFocus(Qt::OtherFocusReason);
    else
        doc.setFocus();
}

// When the closing document is the one rendering, it is remembered, the job's stop is held, and
// true is returned. Any other document gets false.
bool frmMain::stopRenderBeforeClose(frmDocument& document) {
    if (rendersRunning_ == 0 || renderDocument_ != &document) return false;
    closeAfterRenderDocument_ = &document;
    job().holdStop(true);
    return true;
}

void frmMain::mnuEdgeMap_Click() {
    frmDocument* doc = activeDocument();
    if (!doc || renderRunning()) return;
    const RenderRunning running(*this, doc);
    job().clearKillIt();
    DocumentLayers layers(*doc);
    if (!loadForRender(*this, layers)) return;
    RenderSteps steps(*this, *doc, layers);
    render::runRenderEdgeMap(steps);
    layers.writeBack({3});
    focusDocument(*doc);
}

void frmMain::tbSkinButtonMenuClick(const QString& key, int item, const QString& text) {
    if (!activeDocument()) return;
    QToolButton* button = findChild<QToolButton*>(key);
    if (!button) return;
    if (key == QLatin1String("SkinAll")) {
        dropDownEntry_[key] = item;
        setDropDownChoice(key, item, text);
        platform::pumpEvents();
        // Drop-down items map to Render menu commands: item 1 is Complete Skin (0), 3 is Form Area
        // (2), 4 is Display (5), 5 is Flat Area (6) and 6 is Text (7). Item 2, and items outside 1
        // to 6, are only recorded.
        static const int target[] = {-1, 0, -1, 2, 5, 6, 7};
        if (item >= 1 && item <= 6 && target[item] >= 0) mnuRender_Click(target[item]);
    } else if (key == QLatin1String("SkinBtn")) {
        // Items 1 to 3 choose the button kind (0 to 2) and change no drop-down entry. From item 5
        // on, the entry is the button state, so item 6 renders Active Buttons (1).
        if (item <= 3) {
            mnuUseButtons_Click(item - 1);
            return;
        }
        dropDownEntry_[key] = item - 5;
        setDropDownChoice(key, item, text);
        applyCommandAvailability();
        mnuButtons_Click(item - 5);
    } else if (key == QLatin1String("SkinTex")) {
        dropDownEntry_[key] = item;
        // The icon changes only when the entry has an image, which is any non-zero number.
        if (const int image = dropDownEntryImage(key, item)) button->setIcon(QPixmap::fromImage(toolbarIcon(image)));
        // Item 1 runs Texture (9) and item 2 runs Texture Weathering (10).
        mnuRender_Click(item + 8);
        button->setToolTip(QStringLiteral("Render: ") + text);
    }
}

void frmMain::mnuButtons_Click(int Index) {
    if (renderRunning()) return;
    job().clearKillIt();
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // The sub-command is recorded before the document's layers load, so a failed load still leaves
    // it as the command to repeat.
    state.LastRenderSub = static_cast<Integer>(Index);
    applyCommandAvailability();
    const RenderRunning running(*this, doc);
    if (doc->model.ObjIndex > 0) {
        state.CreatingShape = false;
        doc->SelectNone();
    }
    DocumentLayers layers(*doc);
    // Down and blank buttons: only the captions of buttons are in the template snapshot.
    if (!loadForRender(*this, layers, Index == 2 || Index == 3)) return;
    RenderSteps steps(*this, *doc, layers);
    const render::RenderOutcome outcome = render::runButtonRenderPasses(Index, steps);
    job().view().closeBusyDialog();
    // Layer 3 is written back only when every pass finished. The window is enabled again in every
    // case that reaches the end.
    if (outcome == render::RenderOutcome::Finished) layers.writeBack({3});
    platform::pumpEvents();
    setEnabled(true);
}

bool frmMain::lastRenderRepeatable(int lastRender, int lastRenderSub) const {
    const render::RepeatCommand c = render::repeatLastRender(lastRender, lastRenderSub);
    switch (c.target) {
    case render::RepeatTarget::RenderMenu: {
        // Render Menu commands 0, 9 and 10 count as repeatable beyond those that renderMenuPass
        // accepts.
        return render::renderMenuPass(c.index) || c.index == 0 || c.index == 9 || c.index == 10;
    }
    case render::RepeatTarget::Buttons: return c.index >= 0 && c.index <= 3;
    case render::RepeatTarget::PhotoRender: return c.index == 0 || render::photoRenderPass(c.index).has_value();
    case render::RepeatTarget::PhotoButtons: return c.index >= 0 && c.index <= 2;
    case render::RepeatTarget::Accents: return render::accentPass(c.index).has_value();
    }
    return false;
}

void frmMain::repeatLastRender() {
    // The same mapping as lastRenderRepeatable, from the recorded command pair to a handler and
    // its index.
    const render::RepeatCommand c = render::repeatLastRender(state.LastRender, state.LastRenderSub);
    switch (c.target) {
    case render::RepeatTarget::RenderMenu: mnuRender_Click(c.index); break;
    case render::RepeatTarget::Buttons: mnuButtons_Click(c.index); break;
    case render::RepeatTarget::PhotoRender: mnuPpsRender_Click(c.index); break;
    case render::RepeatTarget::PhotoButtons: mnuPpsButtons_Click(c.index); break;
    case render::RepeatTarget::Accents: mnuAccents_Click(c.index); break;
    }
}

}  // namespace tintforge
