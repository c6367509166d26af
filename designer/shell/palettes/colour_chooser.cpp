#include "colour_chooser.h"

#include <QColorDialog>

#include "designer/shell/palettes/palette_colours.h"

namespace tintforge {

std::optional<int32_t> DialogColourChooser::chooseColour(QWidget* parent, int32_t start) {
    const QColor chosen = QColorDialog::getColor(swatchDisplayColour(start), parent);
    if (!chosen.isValid()) return std::nullopt;
    return rgbValue(chosen.red(), chosen.green(), chosen.blue());
}

}  // namespace tintforge
