// What the canvas keys of a document ask of the main window: the font-size list and the caption
// box that typing on the canvas starts.
#include <QComboBox>
#include <QLineEdit>

#include "designer/shell/frm_main.h"
#include "designer/shell/palettes/palette_bar.h"
#include "platform/events.h"

namespace tintforge {
namespace {

constexpr int kDrawingPalette = 9;  // holds the caption box

}  // namespace

int frmMain::fontSizeEntry() const { return Combo1 ? Combo1->currentIndex() : -1; }

int frmMain::fontSizeEntries() const { return Combo1 ? Combo1->count() : 0; }

void frmMain::selectFontSizeEntry(int entry) {
    if (Combo1 && entry >= 0 && entry < Combo1->count()) Combo1->setCurrentIndex(entry);
}

void frmMain::startCaption(QChar first) {
    if (!Text2) return;
    if (paletteBar && !paletteBar->paletteExpanded(kDrawingPalette)) {
        PalBtn_Click(kDrawingPalette);
        platform::pumpEvents();
    }
    Text2->setText(QString(first));
    Text2->setFocus(Qt::OtherFocusReason);
    Text2->setCursorPosition(1);
}

}  // namespace tintforge
