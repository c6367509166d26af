/*
 * Maps palette indexes 9 to 14 to fixed RGB colours; any other index, -1 included, gives no
 * colour.
 */
#include "standard_colors.h"

namespace menufile {

std::optional<QRgb> transparencyColor(int paletteIndex) {
    switch (paletteIndex) {
    case 9: return qRgb(0, 0, 255);
    case 10: return qRgb(0, 255, 0);
    case 11: return qRgb(0, 255, 255);
    case 12: return qRgb(255, 0, 0);
    case 13: return qRgb(255, 0, 255);
    case 14: return qRgb(255, 255, 0);
    default: return std::nullopt;
    }
}

}  // namespace menufile
