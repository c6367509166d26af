#pragma once
// The 24 colour swatches lblColor on the Key, Skin, Custom and Gel Colors palettes, their
// captions and selection marks, the colour dialog on right-click or double-click, and
// "Set Colors to Midtone".
#include <QObject>
#include <array>

#include "designer/shell/palettes/palette_colours.h"

class QFrame;
class QLabel;

namespace tintforge {

class PaletteBar;

class SwatchPanel : public QObject {
    Q_OBJECT
public:
    explicit SwatchPanel(PaletteBar& bar, QObject* parent = nullptr);
    ~SwatchPanel() override;

    std::array<QLabel*, kSwatchCount> lblColor{};
    std::array<QLabel*, 10> lblClrText{};  // captions of swatches 0 to 9
    std::array<QLabel*, 2> ColrInd{};      // arrows of the Key and Skin Colors palettes
    QFrame* ShowSel = nullptr;             // dotted frame of the Custom Colors palette

    // Swatch colours as 00BBGGRR values (negative: a system colour). Every swatch starts as
    // the workspace system colour until an effects file is loaded.
    int32_t colour(int index) const;
    void setColour(int index, int32_t value);
    const SwatchValues& colours() const { return values_; }
    void setColours(const SwatchValues& values);
    // The swatches as the template painter reads them (system colours resolved).
    documents::SwatchTable swatches() const { return swatchTable(values_); }

    // Swatches to the key and skin colour fields, and back. A swatch changed in the dialog
    // updates its field itself.
    void GetPaletteColors();
    void ShowPaletteColors();
    const ColourFields& colourFields() const { return fields_; }
    ColourFields& colourFields() { return fields_; }

    // The swatch clicked last.
    int CurrentColor() const { return currentColor_; }

    // Handlers, in the order a mouse raises them: release, then click.
    void lblColor_Click(int Index);
    // Button 2 only: the dialog (only when X and Y are both non-zero; else the present colour),
    // the colour as the screen holds it, then swatchColourChanged.
    void lblColor_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void lblColor_DblClick(int Index);
    // "Set Colors to &Midtone" for the Form Area, Buttons and Display skin colours.
    void mnuAutoClrs_Click();

signals:
    // Swatch Index was clicked: CurrentColor is set; a drawn template's current object takes
    // the swatch's slot (applySwatchClickToDocument).
    void swatchClicked(int Index);
    // Swatch Index took a new colour in the dialog or by the midtone command: its mirror field
    // has followed (mirrorSwatch); every open drawn template is to be recoloured.
    void swatchColourChanged(int Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveSelectionMark(int Index);

    PaletteBar& bar_;
    SwatchValues values_{};
    ColourFields fields_;
    int currentColor_ = 0;
    int pressedSwatch_ = -1;
    bool afterDoubleClick_ = false;
};

}  // namespace tintforge
