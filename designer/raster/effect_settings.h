#pragma once
// The effect parameters of the panel: sliders, check boxes, angle, notes, Button Glow colour
// and the effect switches of the Tools menu, with their ranges and start values.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace raster {

struct SliderSpec {
    const char* control;       // "Slider1" or "Slider19(4)"
    const char* palette;       // title of the palette that holds it
    const char* captionLabel;  // label (or check box) above the slider
    const char* caption;
    const char* valueLabel;
    int min;
    int max;
    int start;
    int largeStep;
    int ticks;
};

// Slider1 to Slider15, index 0 = Slider1.
extern const std::array<SliderSpec, 15> kSliderSpecs;
// Slider19 elements 0 to 20.
extern const std::array<SliderSpec, 21> kSlider19Specs;

// Every value starts as the panel shows it before default.efx is loaded.
struct EffectSettings {
    int Slider1 = 64;   // Effect Density
    int Slider2 = 30;   // Tex. Contrast
    int Slider3 = 5;    // Edge Width
    int Slider4 = 10;   // Edge Depth
    int Slider5 = 50;   // Brightness
    int Slider6 = 9;    // Shadow Depth
    int Slider7 = 18;   // Shadow Density
    int Slider8 = 15;   // Reach
    int Slider9 = 50;   // Smoothness
    int Slider10 = 2;   // Texture Threshold
    int Slider11 = 10;  // Red level, hundredths
    int Slider12 = 10;  // Green level
    int Slider13 = 10;  // Blue level
    int Slider14 = 26;  // Active Button
    int Slider15 = 70;  // Mouse Down
    std::array<int, 21> Slider19 = {87, 6, 2, 2, 50, 80, 50, 80, 8, 25, 50,
                                    50, 4, 5, 6, 2, 3, 5, 75, 87, 50};

    // Check boxes: 1 checked, 0 not.
    int Check1 = 0;   // Autolevel Out
    int Check2 = 0;   // Fade Shine
    int Check4 = 0;   // Render Text (gel buttons)
    int Check8 = 0;   // Red
    int Check9 = 0;   // Green
    int Check10 = 0;  // Blue

    QString Text3 = QStringLiteral("315");  // illumination angle as typed
    QString Text1;                          // notes; line breaks as "\n"
    int32_t Label38 = 0x0001D8FE;           // Button Glow colour (red 254, green 216, blue 1)

    bool mnuAutoTex = true;        // "&Auto Texture"
    bool mnuAutoWeather = false;   // "A&uto Weather"
    bool mnuAutoTone = false;      // "Auto-Tone &Skin"
    bool mnu3DText = false;        // "&Render Text as Indented"
    bool mnuWeatherState = false;  // "Re&verse Weathering"
    bool mnuAutoTextDown = true;   // "Auto Text &Down" (stored nowhere)
    bool mnuUseOpti = true;        // "&Use Render Optimizations" (designer settings file)

    // Slider n, 1 to 15.
    int& slider(int n);
    int slider(int n) const;

    bool operator==(const EffectSettings&) const = default;
};

// A value brought into the slider's range.
int clampSlider(int n, int value);
int clampSlider19(int index, int value);

// The value label of Slider n (1 to 15): the number, "If < v% of White" for Slider10, and
// v / 100 as "0.00" for Slider11 to Slider13.
QString sliderValueText(int n, int value);
// The value label of a Slider19 element.
QString slider19ValueText(int value);

// The angle that a text typed into the angle box gives the dial, in degrees: whole turns
// above 359 taken off, negative values left as they are. Empty when the text is not a
// finite number (the box is then set to "315").
std::optional<float> lightAngleFromText(const QString& text);
// Subtracts 360 while the angle is above 359, in single precision, in one step.
float reduceLightAngle(float degrees);

// "Photo Control Descriptions": the captions it writes when switched on and off.
struct PhotoCaption {
    const char* control;
    const char* on;
    const char* off;
};
extern const std::array<PhotoCaption, 13> kPhotoCaptions;

}  // namespace raster
