/*
 * Provides two recovery commands on a MenuDocument. One searches the background for the selected
 * button's up image and moves the button there. The other puts lost controls back on the form.
 * Both make an undo step before they change the menu.
 */
#include "control_recovery.h"

#include "image_seek.h"

namespace menuloom {

const QString kSeekNotFoundMessage = QStringLiteral(
    "Exact button image could not be found on background.\r\r"
    "Please note that this function only searches for the\r"
    "start of the button image within a radius of 50 pixels\r"
    "around its current position (currently being\r"
    "highlighted).");

const QString kFindControlsQuestion = QStringLiteral(
    "This function allows you to retrieve controls which have become lost. This can include buttons, "
    "accessory text and image as well as the date and time. The controls will automatically be placed "
    "on the form if it is deemed that they are lost.\r\rDo you wish to continue?");

// SelBtn is 1-based, so button i is element i - 1. The undo step is made even when the search
// fails. A found point becomes the button's top-left, and afterColumn is passed through to the
// search.
SeekOutcome seekSelectedButton(MenuDocument& doc, const std::function<void()>& afterColumn) {
    if (doc.SelBtn < 1 || doc.SelBtn > doc.menu.BtnCnt()) {
        doc.noSelectionMessage();
        return SeekOutcome::NoSelection;
    }
    const int i = doc.SelBtn;
    const QRect button = doc.buttonRect(i);
    const std::optional<QPoint> found =
        seekButtonImage(doc.background(), doc.picture(doc.menu.buttons.at(i - 1).UpImage), button, afterColumn);
    doc.undoMake();
    if (!found) return SeekOutcome::NotFound;
    menufile::ButtonRecord& b = doc.menu.buttons.at(i - 1);
    b.left = found->x();
    b.top = found->y();
    return SeekOutcome::Found;
}

// The selection is cleared and the undo step made before findControls changes the menu, which gets
// the background's size and both label sizes.
void locateControls(MenuDocument& doc, QSize timeLabel, QSize dateLabel) {
    doc.clearSelection();
    doc.undoMake();
    findControls(doc.menu, doc.background().size(), timeLabel, dateLabel);
}

}  // namespace menuloom
