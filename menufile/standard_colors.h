#pragma once
// The transparency colours: indexes 9 to 14 of the standard 16-colour palette.
#include <QRgb>
#include <optional>

namespace menufile {

// The colour of palette index 9 (blue) to 14 (yellow); none for any other index.
std::optional<QRgb> transparencyColor(int paletteIndex);

}  // namespace menufile
