#include "colour_chooser.h"

#include <QColorDialog>

#include "designer/shell/palettes/palette_colours.h"

namespace tintforge {

std::optional<int32_t> DialogColourChooser::chooseColour(QWidget* parent, int32_t start) {
    const QColor chosen = QColorDialog::getColor(swatchDisplayColour(start), parent);
    if (!chosen.isValid()) return std::nullopt;
    return rgbValue(chosen.red(), chosen.green(), chosen.blue());
}

namespace {

ColourChooser* installed = nullptr;

class ForwardingChooser final : public ColourChooser {
public:
    std::optional<int32_t> chooseColour(QWidget* parent, int32_t start) override {
        static DialogColourChooser dialog;
        return (installed ? *installed : static_cast<ColourChooser&>(dialog)).chooseColour(parent, start);
    }
};

}  // namespace

ColourChooser& programColourChooser() {
    static ForwardingChooser forwarding;
    return forwarding;
}

ColourChooser* installColourChooser(ColourChooser* chooser) {
    ColourChooser* previous = installed;
    installed = chooser;
    return previous;
}

}  // namespace tintforge
