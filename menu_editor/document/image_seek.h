#pragma once
// Finding a button's up image in the background, and bringing lost controls back onto it.
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

#include "menufile/menu_model.h"

namespace menuloom {

// How far around the button's place the search reaches, in pixels.
inline constexpr int kSeekRadius = 50;

// Where the whole of up stands pixel for pixel in background, for a start point within
// kSeekRadius of button's top-left. Columns are searched left to right and each from the top, so
// the leftmost, then uppermost, match wins. afterColumn runs after every column; points outside
// the background never match.
std::optional<QPoint> seekButtonImage(const QImage& background, const QImage& up, QRect button,
                                      const std::function<void()>& afterColumn = {});

// The area the search covers, shown when nothing was found.
QRect seekArea(QRect button);

// Puts the accessory text box and image, the clock labels and the buttons back on a background
// of the given size, as far as they have left it.
void findControls(menufile::MenuModel& menu, QSize background, QSize timeLabel, QSize dateLabel);

}  // namespace menuloom
