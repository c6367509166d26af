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
// The illumination angle until the user or an effects file gives another.
inline constexpr double kDefaultLightAngle = 315;

struct EffectSettings {
    int effectDensity = 64;      // Slider1, "Effect Density"
    int textureContrast = 30;    // Slider2, "Tex. Contrast"
    int edgeWidth = 5;           // Slider3
    int edgeDepth = 10;          // Slider4
    int skinBrightness = 50;     // Slider5, Skin Rendering "Brightness"
    int shadowDepth = 9;         // Slider6
    int shadowDensity = 18;      // Slider7
    int weatherReach = 15;       // Slider8, Weathering "Reach"
    int weatherSmoothness = 50;  // Slider9
    int textureThreshold = 2;    // Slider10
    int redLevel = 10;           // Slider11, hundredths
    int greenLevel = 10;         // Slider12
    int blueLevel = 10;          // Slider13
    int activeButton = 26;       // Slider14
    int mouseDown = 70;          // Slider15

    // Slider19(0) to Slider19(20), by palette and caption.
    int shineReflection = 87;        // Slider19(0), Surface Shine "Reflection"
    int shineReflectionWidth = 6;    // Slider19(1)
    int shineReflectionOffset = 2;   // Slider19(2)
    int shineExtent = 2;             // Slider19(3), "Extent of Effect"
    int accentBrightness = 50;       // Slider19(4), Display Accents
    int accentReach = 80;            // Slider19(5)
    int glowBrightness = 50;         // Slider19(6), Button Glow
    int glowReach = 80;              // Slider19(7)
    int accentContrast = 8;          // Slider19(8), Display Accents grain
    int textClarity = 25;            // Slider19(9), Text Properties
    int textBrightness = 50;         // Slider19(10)
    int textOpacity = 50;            // Slider19(11)
    int gelRefraction = 4;           // Slider19(12), Gel Buttons 1
    int gelLensEffect = 5;           // Slider19(13)
    int gelReflectionWidth = 6;      // Slider19(14), Gel Buttons 2
    int gelReflectionOffset = 2;     // Slider19(15)
    int gelTextShadow = 3;           // Slider19(16)
    int gelTextureTrans = 5;         // Slider19(17), "Texture Trans"
    int gelRefractionContrast = 75;  // Slider19(18), "Refr. Contrast"
    int gelReflection = 87;          // Slider19(19)
    int gelShineOverText = 50;       // Slider19(20)

    // Check boxes: 1 checked, 0 not.
    int autolevelOut = 0;  // Check1
    int fadeShine = 0;     // Check2
    int renderGelText = 0;  // Check4, "Render Text" (gel buttons)
    int adjustRed = 0;     // Check8
    int adjustGreen = 0;   // Check9
    int adjustBlue = 0;    // Check10

    double lightAngle = kDefaultLightAngle;          // Text3, the illumination angle in degrees
    QString notes;                                   // Text1; line breaks as "\n"
    int32_t glowColour = 0x0001D8FE;                 // Label38, Button Glow (red 254, green 216, blue 1)

    bool autoTexture = true;             // mnuAutoTex
    bool autoWeather = false;            // mnuAutoWeather
    bool autoTone = false;               // mnuAutoTone
    bool indentedText = false;           // mnu3DText
    bool reverseWeathering = false;      // mnuWeatherState
    bool autoTextDown = true;            // mnuAutoTextDown (stored nowhere)
    bool useRenderOptimizations = true;  // mnuUseOpti (designer settings file)

    // Slider n, 1 to 15.
    int& slider(int n);
    int slider(int n) const;
    // Slider19(i), 0 to 20.
    int& slider19(int i);
    int slider19(int i) const;

    bool operator==(const EffectSettings&) const = default;
};

// The effect switches of the Tools menu, in menu order, with where each is stored.
struct EffectSwitch {
    const char* control;  // the menu item's name
    const char* caption;
    bool EffectSettings::* member;
    int menuGroup;    // 0 the Tools menu, 1 below its first separator, 2 the Tintforge Options submenu
    int effectsLine;  // its line in the effects file; 0 when that file does not hold it
    bool asWords;     // written "True"/"False" there rather than "-1"/"0"
};
inline constexpr std::size_t kEffectSwitchCount = 7;
extern const std::array<EffectSwitch, kEffectSwitchCount> kEffectSwitches;
// The switch's place in the table.
std::size_t effectSwitchIndex(bool EffectSettings::* member);

// A value brought into the slider's range.
int clampSlider(int n, int value);
int clampSlider19(int index, int value);

// The value label of Slider n (1 to 15): the number, "If < v% of White" for Slider10, and
// v / 100 as "0.00" for Slider11 to Slider13.
QString sliderValueText(int n, int value);
// The value label of a Slider19 element.
QString slider19ValueText(int value);

// The angle a text typed into the angle box (or stored for it) gives, in degrees as written:
// the one reading of that text, for the dial and the settings alike. Empty when the text is not
// a number that is finite in single precision (the box is then set to "315").
std::optional<double> readLightAngle(const QString& text);
// The text of an angle: the shortest that reads back as the same number.
QString lightAngleText(double degrees);
// The angle that a text typed into the angle box gives the dial, in degrees: whole turns
// above 359 taken off, negative values left as they are. Empty when readLightAngle is.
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
