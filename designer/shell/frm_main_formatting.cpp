// The font boxes, the caption box and the margin slider edit the current object; a picture
// put onto the Texture layer switches Auto Texture off.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include "designer/documents/frm_document.h"
#include "designer/shell/frm_main.h"
#include "designer/program_info.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::kTrue;
namespace {

// The current object is laid out on its own rectangle again and the canvas follows.
void refitCurrentObject(frmDocument& doc) {
    documents::TemplateDocument& m = doc.model;
    // The bounds are set only for a valid index from 1 to ObjCnt. For example, an object with left
    // 10 and width 40 gives FTX1 = 10 and FTX2 = 50.
    if (m.ObjIndex > 0 && m.ObjIndex <= m.ObjCnt()) {
        const documents::ImgObject& box = m.object(m.ObjIndex).imgObject;
        m.FTX1 = static_cast<int>(box.left);
        m.FTX2 = static_cast<int>(box.left + box.width);
        m.FTY1 = static_cast<int>(box.top);
        m.FTY2 = static_cast<int>(box.top + box.height);
    }
    doc.canvas.TextSize();
    doc.redrawTemplate();
}

}  // namespace

void frmMain::Combo1_Change() {
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " reads as 12.
    float s = Combo1->currentText().trimmed().toFloat(&ok);
    if (!ok) {
        platform::ui().beep();
        Combo1->setEditText(QStringLiteral("8"));  // runs the command again with 8
        return;
    }
    // A label's size runs from 1 to 99 points: what the object line holds.
    if (!(s >= 1 && s <= 99)) {
        platform::ui().beep();
        {
            // Signals are blocked while the text is reset, so the change does not run this command
            // a second time. The first character is then selected and the command goes on with 8;
            // for example, "120" becomes 8.
            const QSignalBlocker quiet(Combo1);
            Combo1->setEditText(QStringLiteral("8"));
        }
        if (QLineEdit* edit = Combo1->lineEdit()) edit->setSelection(0, 1);
        s = 8;
    }
    frmDocument* doc = activeDocument();
    if (!doc || doc->model.ObjIndex < 1 || doc->model.ObjIndex > doc->model.ObjCnt()) return;
    // Undo is recorded even when the size is unchanged, but only a real change marks the document
    // unsaved.
    doc->UndoObjMake(0, QStringLiteral("FntSz"));
    double& size = doc->model.object(doc->model.ObjIndex).lblText.fontSize;
    if (static_cast<float>(size) != s) doc->Dirty = kTrue;
    size = s;
    refitCurrentObject(*doc);
}

void frmMain::Combo2_Click() {
    const QString name = Combo2->currentText();
    frmDocument* doc = activeDocument();
    if (!doc || doc->model.ObjIndex < 1 || doc->model.ObjIndex > doc->model.ObjCnt()) return;
    doc->UndoObjMake(0, QStringLiteral("FntNm"));
    documents::LblText& label = doc->model.object(doc->model.ObjIndex).lblText;
    const documents::LblText before = label;
    label.fontName = name;
    // A missing style button counts as not pressed. The font name and all three styles are copied
    // together, and the document is marked unsaved only if one of them changed.
    auto pressed = [this](const char* key) {
        const QToolButton* b = toolButton(QString::fromLatin1(key));
        return b && b->isChecked();
    };
    label.fontBold = pressed("Bold");
    label.fontItalic = pressed("Italic");
    label.fontUnderline = pressed("Underline");
    if (label.fontName != before.fontName || label.fontBold != before.fontBold || label.fontItalic != before.fontItalic ||
        label.fontUnderline != before.fontUnderline)
        doc->Dirty = kTrue;
    refitCurrentObject(*doc);
}

void frmMain::Text2_Change() {
    // Nothing happens while the box is disabled or while captionSync_ is set.
    if (!Text2->isEnabled() || captionSync_) return;
    frmDocument* doc = activeDocument();
    if (!doc) return;
    documents::TemplateDocument& m = doc->model;
    // When the index is out of range, the caption goes to object 0. Undo is recorded only for a
    // real object (k > 0) and only while UndoState is 0.
    const int k = m.ObjIndex >= 0 && m.ObjIndex <= m.ObjCnt() ? m.ObjIndex : 0;
    if (doc->canvas.UndoState == 0 && k > 0) doc->UndoObjMake(2, QStringLiteral("Text2 Change"));
    m.object(k).lblText.caption = documents::sanitizeCaption(Text2->text());
    doc->Dirty = kTrue;
    refitCurrentObject(*doc);
}

void frmMain::Slider16_Change() {
    Label20->setText(QString::number(Slider16->value()));
    frmDocument* doc = activeDocument();
    if (!doc) return;
    // Grid spacing is always stored, but the grid is rebuilt and redrawn only while ShowGrid is 1.
    doc->model.GridSpac = Slider16->value();
    if (doc->model.ShowGrid == 1) {
        doc->model.GridBreed(Slider16->value(), platform::screen().sizePixels());
        doc->redrawTemplate();
    }
}

void frmMain::Slider18_Change() {
    frmDocument* doc = activeDocument();
    if (!doc) return;
    documents::TemplateDocument& m = doc->model;
    if (doc->canvas.UndoState == 0 && m.ObjCnt() > 0) doc->UndoObjMake(0, QStringLiteral("Slider18"));
    Label33->setText(QString::number(Slider18->value()));
    // The margin follows the same rule as the caption: an out-of-range index falls back to object
    // 0.
    const int k = m.ObjIndex >= 0 && m.ObjIndex <= m.ObjCnt() ? m.ObjIndex : 0;
    m.object(k).lblText.margin = Slider18->value();
    refitCurrentObject(*doc);
    doc->Dirty = kTrue;
}

void frmMain::switchOffAutoTexture() {
    // The switch is turned off, and the warning shown, only when Auto Texture was on.
    if (QAction* autoTexture = effectSwitch(&raster::EffectSettings::autoTexture); autoTexture->isChecked()) {
        autoTexture->setChecked(false);
        platform::ui().message(this,
                               QStringLiteral("Auto-Texture has been switched off to prevent\nthe texture being over "
                                              "written when you render."),
                               platform::MsgButtons::Ok, platform::MsgIcon::None, kProgramTitle);
    }
}

}  // namespace tintforge
