// The document tools follow the active child window; commands whose work is not built yet
// stay disabled.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "designer/documents/frm_document.h"
#include "designer/render/render_pipeline.h"
#include "designer/shell/draw_tool_sync.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/toolbar_table.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::kFalse;
using platform::kTrue;
namespace {

DrawToolInput readActiveChild(const RunState& state, const QComboBox& fontNames, const QComboBox& fontSizes,
                              QMdiSubWindow* sub, frmDocument* doc) {
    DrawToolInput in;
    if (!sub) return in;
    if (!doc) {
        in.child = ActiveChild::Browser;
        return in;
    }
    in.child = ActiveChild::Document;
    const documents::TemplateDocument& m = doc->model;
    in.snapGrid = m.SnapGrid;
    in.showGrid = m.ShowGrid;
    in.templateType = m.TemplateType;
    in.layerTab = doc->selectedTab();
    const int k = m.ObjIndex >= 0 && m.ObjIndex <= m.ObjCnt() ? m.ObjIndex : 0;
    const documents::TemplateObject& o = m.object(k);
    in.object.caption = o.lblText.caption;
    in.object.alignment = o.lblText.alignment;
    in.object.bold = o.lblText.fontBold;
    in.object.italic = o.lblText.fontItalic;
    in.object.underline = o.lblText.fontUnderline;
    in.object.fontName = o.lblText.fontName;
    in.object.fontSize = o.lblText.fontSize;
    in.object.margin = QString::number(o.lblText.margin);
    in.object.shape = o.shpFill.shape;
    in.object.backStyle = o.shpFill.backStyle;
    in.object.borderStyle = o.shpBorder.borderStyle;
    in.drawTool = state.DrawTool;
    in.newShapeKind = state.NewShapeKind;
    for (int i = 0; i < fontNames.count(); ++i) in.fontNames << fontNames.itemText(i);
    for (int i = 0; i < fontSizes.count(); ++i) in.fontSizes << fontSizes.itemText(i);
    return in;
}

}  // namespace

bool frmMain::commandAvailable(const QString& name) const {
    // Repeat Last Render needs a last render that names a command.
    if (name == QLatin1String("Go")) return lastRenderRepeatable(state.LastRender, state.LastRenderSub);
    return true;
}

void frmMain::applyCommandAvailability() {
    auto wanted = [this](const QString& name) {
        const auto it = syncEnabled_.find(name);
        return (it == syncEnabled_.end() || it->second) && commandAvailable(name);
    };
    for (const QToolBar* bar : {tbToolBar, tbDrawing}) {
        if (!bar) continue;
        for (QToolButton* b : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString key = b->objectName();
            if (key.isEmpty() || key.startsWith(QLatin1String("qt_"))) continue;  // the toolbar's own extension button
            b->setEnabled(wanted(key));
        }
    }
    for (const QString& name : documentMenuItems())
        if (auto* a = findChild<QAction*>(name)) a->setEnabled(wanted(name));
    if (Combo1) Combo1->setEnabled(wanted(QStringLiteral("Combo1")));
    if (Combo2) Combo2->setEnabled(wanted(QStringLiteral("Combo2")));
}

void frmMain::EnableDocumentTools(bool on) {
    setDocumentToolsWanted(on);
    applyCommandAvailability();
}

void frmMain::setDocumentToolsWanted(bool on) {
    for (const QStringList* names : {&documentMenuItems(), &documentStandardButtons(), &documentDrawingButtons()})
        for (const QString& name : *names) syncEnabled_[name] = on;
    syncEnabled_[QStringLiteral("Combo1")] = on;
    syncEnabled_[QStringLiteral("Combo2")] = on;
}

void frmMain::AssertDrawTools() {
    if (drawToolsBusy_) return;
    QMdiSubWindow* sub = mdi->currentSubWindow();
    frmDocument* doc = activeDocument();
    const DrawToolChanges c = drawToolChanges(readActiveChild(state, *Combo2, *Combo1, sub, doc));
    if (!c.documentSync) {
        if (c.documentTools) EnableDocumentTools(*c.documentTools);
        return;
    }
    drawToolsBusy_ = true;
    const bool loading = doc->Loadin != 0;
    doc->Loadin = -1;
    if (c.drawTool) state.DrawTool = static_cast<platform::Integer>(*c.drawTool);
    setDocumentToolsWanted(true);  // applied below, once, with the tools' own states
    if (c.caption && Text2) {
        // The box's change handler ignores the object's own caption. The box stays enabled: the
        // toolkit passes the keyboard of a box it disables on along the focus chain, which may
        // lead into another document's window and make that document current.
        const QScopedValueRollback syncing(captionSync_, true);
        Text2->setText(*c.caption);
    }
    for (const auto& [key, down] : c.pressed)
        if (QToolButton* b = toolButton(key)) {
            // A drop-down button has no pressed state of its own: it shows one by its look.
            if (!b->isCheckable()) b->setCheckable(true);
            b->setChecked(down);
        }
    if (c.fontNameIndex) Combo2->setCurrentIndex(*c.fontNameIndex);
    if (c.fontSizeIndex) Combo1->setCurrentIndex(*c.fontSizeIndex);
    if (c.fontSizeText) Combo1->setEditText(*c.fontSizeText);
    for (const auto& [key, on] : c.enabled) syncEnabled_[key] = on;
    applyCommandAvailability();
    if (c.margin && Slider18) {
        // The slider shows the margin as far as its range reaches; the object keeps its own
        // value and the document is not marked changed.
        const QSignalBlocker quiet(Slider18);
        Slider18->setValue(*c.margin);
        if (Label33) Label33->setText(QString::number(*c.margin));
    }
    doc->Loadin = loading ? kTrue : kFalse;
    drawToolsBusy_ = false;
}

}  // namespace tintforge
