// The read-out box on the standard toolbar doubles as a hidden command box once unlocked.
#include <QLineEdit>

#include "designer/shell/command_box.h"
#include "designer/shell/frm_main.h"
#include "platform/events.h"

namespace tintforge {

bool frmMain::txtCoord_MouseDown(Qt::KeyboardModifiers shift) {
    // Shift alone unlocks the box for the rest of the run.
    if ((shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier)
        txtCoord->setReadOnly(false);
    // The press selects the whole text, so that typing replaces it.
    txtCoord->setFocus(Qt::MouseFocusReason);
    txtCoord->selectAll();
    return true;
}

void frmMain::txtCoord_Change() {
    // Every change counts, typed or written by a read-out; the answers match no word.
    const BoxWord word = boxWord(txtCoord->text());
    switch (word) {
    case BoxWord::None: break;
    case BoxWord::FontSmoothingKept: ScreenFontSmooth(3); break;
    case BoxWord::FontSmoothingOff: ScreenFontSmooth(2); break;
    case BoxWord::FontSmoothingOn: ScreenFontSmooth(4); break;
    case BoxWord::EdgeMap: mnuEdgeMap_Click(); break;
    case BoxWord::SaveAsOriginal: saveAsOriginal_ = true; break;
    case BoxWord::SaveAsCopy: saveAsOriginal_ = false; break;
    case BoxWord::SwapDome:
        state.DomeDownDefault = !state.DomeDownDefault;
        txtCoord->setText(swapDomeAnswer(state.DomeDownDefault));
        break;
    }
    platform::pumpEvents();
    if (word != BoxWord::None && word != BoxWord::SwapDome) txtCoord->setText(QStringLiteral("Done!"));
}

}  // namespace tintforge
