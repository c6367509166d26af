#pragma once
// The effect controls on their palettes: sliders with caption and value labels, check boxes,
// the angle box, the notes, the Button Glow colour, and the photo relabelling. The values
// travel as one EffectSettings.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "designer/raster/effect_settings.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace platform {
class TextBox;
}

namespace tintforge {

class PaletteBar;
class LightDial;

// The menu items of the effect switches, in the order of raster::kEffectSwitches; any left
// null keeps the value last set.
using EffectSwitchItems = std::array<QAction*, raster::kEffectSwitchCount>;

class EffectPanel : public QObject {
    Q_OBJECT
public:
    explicit EffectPanel(PaletteBar& bar, QObject* parent = nullptr);
    ~EffectPanel() override;

    // Every value of the panel (and of the bound menu items).
    raster::EffectSettings settings() const;
    // Sets every control; a slider value outside its range is brought into it. A slider whose
    // value does not change keeps its value label as it was.
    void setSettings(const raster::EffectSettings& settings);
    void bindMenuItems(const EffectSwitchItems& items) { menus_ = items; }

    // Controls by name.
    QSlider* Slider(int n) const;      // Slider1 to Slider15
    QSlider* Slider19(int i) const;    // elements 0 to 20
    QLabel* valueLabel(int n) const;   // value label of Slider n
    QLabel* Label37(int i) const;      // value label of Slider19(i)
    // A caption label or palette title by its control name: "Label12", "Label14(1)",
    // "Label36(7)", "Label1(4)"; null when there is none.
    QLabel* labelNamed(const QString& control) const;
    QCheckBox* Check1 = nullptr;   // Autolevel Out
    QCheckBox* Check2 = nullptr;   // Fade Shine
    QCheckBox* Check4 = nullptr;   // Render Text
    QCheckBox* Check5 = nullptr;   // Shine Over Text (not stored)
    QCheckBox* Check8 = nullptr;   // Red
    QCheckBox* Check9 = nullptr;   // Green
    QCheckBox* Check10 = nullptr;  // Blue
    QLineEdit* Text3 = nullptr;    // illumination angle
    LightDial* dial = nullptr;     // its dial, above the box
    platform::TextBox* Text1 = nullptr;  // effects notes
    QLabel* Label38 = nullptr;     // Button Glow colour
    QPushButton* Command9 = nullptr;  // Import Texture
    QPushButton* Command1 = nullptr;  // hidden Surface Shine reset

    // The angle box's dial: gets the angle in degrees whenever the box's text changes.
    std::function<void(float)> SetLightAngle;
    // The Import Texture button.
    std::function<void()> onImportTexture;

    // The value-label handlers of every slider, as after a load.
    void refreshValueLabels();
    // The Surface Shine defaults: Reflection 20, Reflection Width 3, Reflection Offset 3.
    void Command1_Click();
    // Colour dialog for the Button Glow colour; Cancel leaves it.
    void Label38_Click();
    int32_t glowColour() const { return glow_; }
    void setGlowColour(int32_t value);
    // "Photo Control Descriptions": captions naming what the photo passes do with the sliders.
    void setPhotoDescriptions(bool on);
    bool photoDescriptions() const { return photo_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Text3_Change();
    void buildSliders();

    PaletteBar& bar_;
    std::array<QSlider*, 16> sliders_{};     // [1..15]
    std::array<QLabel*, 16> valueLabels_{};  // [1..15]
    std::array<QSlider*, 21> slider19_{};
    std::array<QLabel*, 21> label37_{};
    std::map<QString, QLabel*> captions_;
    raster::EffectSettings stored_;
    EffectSwitchItems menus_{};
    int32_t glow_ = 0x0001D8FE;
    bool photo_ = false;
};

}  // namespace tintforge
