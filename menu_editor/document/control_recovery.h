#pragma once
// AutoSeek and Find Controls on a menu document.
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "menu_document.h"

namespace menuloom {

// Moves the selected button onto its up image in the background when the image is found near
// it. The undo snapshot is taken first, so Undo puts the button back; found or not, the menu is
// marked changed. No selection: the notice, no snapshot.
enum class SeekOutcome { NoSelection, Found, NotFound };
SeekOutcome seekSelectedButton(MenuDocument& doc, const std::function<void()>& afterColumn = {});

extern const QString kSeekNotFoundMessage;
extern const QString kFindControlsQuestion;

// Drops the selection and brings the lost controls back on the background, with an undo step.
void locateControls(MenuDocument& doc, QSize timeLabel, QSize dateLabel);

}  // namespace menuloom
