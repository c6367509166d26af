#pragma once
// The picture of a cell without a thumbnail.
#include <QImage>

namespace browsers {

// A white square with a 1-pixel black border, a large light-grey question mark and, in blue,
// "Click", "to add" and "Preview" on three lines; size x size pixels.
QImage placeholderPicture(int size);

}  // namespace browsers
