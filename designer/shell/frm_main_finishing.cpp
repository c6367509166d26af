// The Accents menu and the Photo Render menu: finishing filters over a rendered skin, and a
// skin rendered from the photograph in the Texture layer.
#include <QAction>
#include <QMenu>

#include "designer/documents/frm_document.h"
#include "designer/render/render_pipeline.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_main_render_frame.h"
#include "designer/shell/palettes/effect_panel.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::Integer;

void frmMain::buildPhotoRenderMenu(QMenu* render) {
    QMenu* photo = render->addMenu(QStringLiteral("Photo Render"));
    photo->setObjectName(QStringLiteral("mnuPhotoRender"));
    // Each item's number is its position in this list, so the separator uses up 1. Complete Skin
    // is 0, Form Area 2, Buttons 3 (a submenu), Display 4 and Flat Area 5.
    const QStringList captions{"&Complete Skin", "-", "&Form Area", "&Buttons", "&Display", "F&lat Area"};
    for (int i = 0; i < captions.size(); ++i) {
        if (captions[i] == QLatin1String("-")) {
            photo->addSeparator();
        } else if (i == 3) {
            QMenu* buttons = photo->addMenu(captions[i]);
            buttons->setObjectName(QStringLiteral("mnuPpsButtonsMenu"));
            // Opening the submenu records its repeat code.
            connect(buttons, &QMenu::aboutToShow, this, [this] { mnuPpsRender_Click(3); });
            const QStringList states{"&Normal Position", "&Mouse Down", "&Blank Flats"};
            for (int k = 0; k < states.size(); ++k) {
                QAction* a = buttons->addAction(states[k]);
                a->setObjectName(QStringLiteral("mnuPpsButtons%1").arg(k));
                // The button states go to mnuPpsButtons_Click as 0 Normal Position, 1 Mouse Down
                // and 2 Blank Flats.
                connect(a, &QAction::triggered, this, [this, k] { mnuPpsButtons_Click(k); });
            }
        } else {
            QAction* a = photo->addAction(captions[i]);
            a->setObjectName(QStringLiteral("mnuPpsRender%1").arg(i));
            connect(a, &QAction::triggered, this, [this, i] { mnuPpsRender_Click(i); });
        }
    }
    photo->addSeparator();
    mnuShowPhoto = photo->addAction(QStringLiteral("Photo Control Descriptions"));
    mnuShowPhoto->setObjectName(QStringLiteral("mnuShowPhoto"));
    mnuShowPhoto->setCheckable(true);
    // The item's own check mark says which captions the effect controls show.
    connect(mnuShowPhoto, &QAction::toggled, this, [this](bool on) { effectPanel->setPhotoDescriptions(on); });
}

void frmMain::mnuAccents_Click(int Index) {
    // Nothing happens without an active child window or while a render is running.
    if (!activeChild() || renderRunning()) return;
    frmDocument* doc = activeDocument();
    const RenderRunning running(*this, doc);
    // Accents are recorded as Index + 100 and photo renders as Index + 50, so accent 2 is stored
    // as 102 and Display as 54.
    state.LastRender = static_cast<Integer>(Index + 100);
    applyCommandAvailability();
    // A browser records the command and renders nothing.
    if (!doc) return;
    // The job's KillIt flag is cleared before every run. Layers 2 and 3 are written back only when
    // the run Finished; any other outcome leaves the document's layers as they were.
    job().clearKillIt();
    DocumentLayers layers(*doc);
    if (!loadForRender(*this, layers)) return;
    RenderSteps steps(*this, *doc, layers);
    const render::RenderOutcome outcome = render::runAccent(Index, steps);
    job().view().closeBusyDialog();
    if (outcome == render::RenderOutcome::Finished) layers.writeBack({2, 3});
    focusDocument(*doc);
}

void frmMain::mnuPpsRender_Click(int Index) {
    frmDocument* doc = activeDocument();
    if (!doc || renderRunning()) return;
    state.LastRender = static_cast<Integer>(Index + 50);
    applyCommandAvailability();
    // Opening the Buttons submenu only records 53 and refreshes the commands; the actual render
    // starts from the state chosen in that submenu.
    if (Index == 3) return;
    state.LastRenderSub = 0;
    const RenderRunning running(*this, doc);
    job().clearKillIt();
    DocumentLayers layers(*doc);
    if (!loadForRender(*this, layers)) return;
    RenderSteps steps(*this, *doc, layers);
    const render::RenderOutcome outcome = render::runPhotoRender(Index, steps);
    job().view().closeBusyDialog();
    if (outcome == render::RenderOutcome::Finished) layers.writeBack({2, 3});
    focusDocument(*doc);
}

void frmMain::mnuPpsButtons_Click(int Index) {
    frmDocument* doc = activeDocument();
    if (!doc || renderRunning()) return;
    const RenderRunning running(*this, doc);
    // The state is recorded separately, for example 51 for Mouse Down, while LastRender keeps the
    // 53 set when the submenu opened.
    state.LastRenderSub = static_cast<Integer>(Index + 50);
    applyCommandAvailability();
    job().clearKillIt();
    DocumentLayers layers(*doc);
    // Mouse Down and Blank Flats: only the captions of buttons are in the template snapshot.
    if (!loadForRender(*this, layers, Index == 1 || Index == 2)) return;
    RenderSteps steps(*this, *doc, layers);
    const render::RenderOutcome outcome = render::runPhotoButtons(Index, steps);
    job().view().closeBusyDialog();
    if (outcome == render::RenderOutcome::Finished) layers.writeBack({2, 3});
    focusDocument(*doc);
}

}  // namespace tintforge
