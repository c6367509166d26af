/*
 * Maps a colour number to its region by testing the key colours in turn, so when two keys are
 * equal the earlier test wins.
 */
#include "key_colors.h"

namespace render {

Region regionOf(int32_t color, const KeyColors& keys) {
    if (color == keys.back) return Region::FormArea;
    if (color == keys.flat) return Region::FlatArea;
    if (color == keys.buttons) return Region::Buttons;
    if (color == keys.display) return Region::Display;
    if (color == keys.text) return Region::Text;
    if (color == keys.glow) return Region::GlowText;
    return Region::Line;
}

}  // namespace render
