/*
 * Opens the Ui colour dialog at the swatch's display colour and packs the choice with rgbValue. An
 * invalid result from Cancel gives no value.
 */
#include "colour_chooser.h"

#include "designer/shell/palettes/palette_colours.h"
#include "platform/ui.h"

namespace tintforge {

std::optional<int32_t> chooseColour(QWidget* parent, int32_t start) {
    const QColor chosen = platform::ui().colour(parent, swatchDisplayColour(start));
    if (!chosen.isValid()) return std::nullopt;
    return rgbValue(chosen.red(), chosen.green(), chosen.blue());
}

}  // namespace tintforge
