// The menu window's repair commands: AutoSeek and Find Controls.
#include <QTimer>

#include "frm_document.h"
#include "frm_searchn.h"
#include "menu_canvas.h"
#include "menu_editor/document/control_recovery.h"
#include "menu_editor/document/image_seek.h"
#include "platform/ui.h"

namespace menuloom {

void frmDocument::SeekPos() {
    canvas_->finishTextEditing();
    // SelBtn counts buttons from 1, so 0 or any number past BtnCnt() means no button is selected.
    if (doc_.SelBtn < 1 || doc_.SelBtn > doc_.menu.BtnCnt()) {
        doc_.noSelectionMessage();
        return;
    }
    // The notice is painted before the search; the search itself takes no events, so nothing
    // can change the menu under it.
    if (links_.resetStatus) links_.resetStatus();
    auto* notice = new frmSearchn(this);
    notice->show();
    notice->repaint();
    // The canvas timer is paused for the search and restarted at 500 ms afterwards, whatever the
    // outcome.
    timer1_->stop();
    // The rectangle is read before the search runs, so the failure marker is drawn around the
    // button as it stood when the search began.
    const QRect button = doc_.buttonRect(doc_.SelBtn);
    const SeekOutcome outcome = seekSelectedButton(doc_);
    notice->close();
    if (outcome == SeekOutcome::Found) {
        if (!doc_.FlashBord) doc_.FlashBord = true;
        platform::ui().beep();
    } else {
        // The search area is drawn only while the message box is open and cleared as soon as it
        // closes.
        canvas_->searchArea = seekArea(button);
        canvas_->repaint();
        platform::ui().message(this, kSeekNotFoundMessage, platform::MsgButtons::Ok, platform::MsgIcon::Information,
                               QString::fromLatin1(kProgramTitle));
        canvas_->searchArea = QRect();
    }
    timer1_->start(500);
    refresh();
}

void frmDocument::LocateStuff() {
    canvas_->finishTextEditing();
    const auto answer = platform::ui().message(this, kFindControlsQuestion, platform::MsgButtons::YesNo,
                                               platform::MsgIcon::Question, QString::fromLatin1(kProgramTitle));
    if (answer != platform::MsgResult::Yes) return;
    // locateControls gets the sizes of the canvas's time and date rectangles along with the
    // document.
    locateControls(doc_, canvas_->timeRect().size(), canvas_->dateRect().size());
    refresh();
}

}  // namespace menuloom
