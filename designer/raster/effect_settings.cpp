/*
 * Holds the constant tables behind the effect panel and the helpers that read them. kSliderSpecs
 * and kSlider19Specs give each slider's range, start value and steps. kSliderMembers and
 * kSlider19Members map the same positions onto EffectSettings fields, so slider(), clampSlider()
 * and the text helpers find a field and its range by slider number. The light-angle helpers parse
 * the angle box text in the C locale. They then reduce the angle as a loop subtracting 360 in
 * single precision would, but in a bounded number of steps.
 */
#include "effect_settings.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/numeric.h"

namespace raster {

// Columns are control, palette, caption label, caption, value label, min, max, start, large step
// and ticks. Entry n-1 describes Slider n and must stay in the order of kSliderMembers.
const std::array<SliderSpec, 15> kSliderSpecs = {{
    {"Slider1", " Texture Rendering", "Label12", "Effect Density", "Label13", 1, 255, 64, 8, 16},
    {"Slider2", " Skin Rendering", "Label10", "Tex. Contrast", "Label11", 0, 100, 30, 10, 10},
    {"Slider3", " Skin Rendering", "Label14(0)", "Edge Width", "Label15", 1, 32, 5, 4, 4},
    {"Slider4", " Skin Rendering", "Label16", "Edge Depth", "Label17", 0, 20, 10, 2, 2},
    {"Slider5", " Skin Rendering", "Label19", "Brightness", "Label18", 0, 100, 50, 10, 10},
    {"Slider6", " Display Rendering", "Label5", "Shadow Depth", "Label21", 1, 32, 9, 4, 4},
    {"Slider7", " Display Rendering", "Label4", "Shadow Density", "Label6", 0, 20, 18, 2, 2},
    {"Slider8", " Weathering", "Label7", "Reach", "Label22", 1, 100, 15, 10, 10},
    {"Slider9", " Weathering", "Label14(1)", "Smoothness", "Label23", 1, 100, 50, 8, 10},
    {"Slider10", " Color Variance", "Label24", "Texture Threshold", "Label25", 1, 100, 2, 10, 10},
    {"Slider11", " Color Variance", "Check8", "Red", "Label27", 0, 200, 10, 10, 25},
    {"Slider12", " Color Variance", "Check9", "Green", "Label26", 0, 200, 10, 10, 25},
    {"Slider13", " Color Variance", "Check10", "Blue", "Label28", 0, 200, 10, 10, 25},
    {"Slider14", " Button Rendering", "Label8", "Active Button", "Label30", 0, 100, 26, 10, 10},
    {"Slider15", " Button Rendering", "Label2", "Mouse Down", "Label3", 0, 100, 70, 10, 10},
}};

// Element i pairs with kSlider19Members[i]. The palette column is not grouped by index, so
// Slider19(6) and (7) sit between two Display Accents entries.
const std::array<SliderSpec, 21> kSlider19Specs = {{
    {"Slider19(0)", " Surface Shine", "Label36(0)", "Reflection", "Label37(0)", 1, 100, 87, 5, 10},
    {"Slider19(1)", " Surface Shine", "Label36(1)", "Reflection Width", "Label37(1)", 1, 20, 6, 5, 2},
    {"Slider19(2)", " Surface Shine", "Label36(2)", "Reflection Offset", "Label37(2)", 0, 10, 2, 5, 1},
    {"Slider19(3)", " Surface Shine", "Label36(3)", "Extent of Effect", "Label37(3)", 1, 10, 2, 5, 1},
    {"Slider19(4)", " Display Accents", "Label36(4)", "Brightness", "Label37(4)", 1, 100, 50, 5, 10},
    {"Slider19(5)", " Display Accents", "Label36(5)", "Reach", "Label37(5)", 1, 100, 80, 5, 10},
    {"Slider19(6)", " Button Glow", "Label36(7)", "Brightness", "Label37(6)", 1, 100, 50, 5, 10},
    {"Slider19(7)", " Button Glow", "Label36(6)", "Glow Reach", "Label37(7)", 1, 100, 80, 5, 10},
    {"Slider19(8)", " Display Accents", "Label36(9)", "Contrast", "Label37(8)", 1, 100, 8, 5, 10},
    {"Slider19(9)", " Text Properties", "Label36(10)", "Clarity", "Label37(9)", 0, 100, 25, 5, 10},
    {"Slider19(10)", " Text Properties", "Label36(11)", "Brightness", "Label37(10)", 1, 100, 50, 5, 10},
    {"Slider19(11)", " Text Properties", "Label36(12)", "Opacity", "Label37(11)", 0, 100, 50, 5, 10},
    {"Slider19(12)", " Gel Buttons 1", "Label36(13)", "Refraction", "Label37(12)", 1, 10, 4, 2, 1},
    {"Slider19(13)", " Gel Buttons 1", "Label36(14)", "Lens Effect", "Label37(13)", 1, 10, 5, 2, 1},
    {"Slider19(14)", " Gel Buttons 2", "Label36(15)", "Reflection Width", "Label37(14)", 1, 20, 6, 5, 2},
    {"Slider19(15)", " Gel Buttons 2", "Label36(16)", "Reflection Offset", "Label37(15)", 0, 10, 2, 5, 1},
    {"Slider19(16)", " Gel Buttons 1", "Label36(17)", "Text Shadow", "Label37(16)", 1, 10, 3, 5, 1},
    {"Slider19(17)", " Gel Buttons 1", "Label36(18)", "Texture Trans", "Label37(17)", 0, 100, 5, 5, 10},
    {"Slider19(18)", " Gel Buttons 1", "Label36(19)", "Refr. Contrast", "Label37(18)", 1, 100, 75, 5, 10},
    {"Slider19(19)", " Gel Buttons 2", "Label36(20)", "Reflection", "Label37(19)", 1, 100, 87, 10, 10},
    {"Slider19(20)", " Gel Buttons 2", "Label36(21)", "Shine Over Text", "Label37(20)", 1, 100, 50, 10, 10},
}};

const std::array<PhotoCaption, 13> kPhotoCaptions = {{
    {"Label1(4)", " Border Shade", " Texture Rendering"},
    {"Label12", "Border Shade", "Effect Density"},
    {"Label1(1)", " Button Rendering", " Skin Rendering"},
    {"Label10", "Contrast", "Tex. Contrast"},
    {"Label5", "Contrast", "Depth"},
    {"Label4", "Brightness", "Density"},
    {"Label1(3)", " Flat Rendering", " Text Rendering"},
    {"Label8", "Contrast", "Active Button"},
    {"Label2", "Brightness", "Mouse Down"},
    {"Label1(5)", " Display Edge", " Weathering"},
    {"Label7", "Fade Reach", "Reach"},
    {"Label14(1)", "Shade", "Smoothness"},
    {"Label24", "(Threshold Unused)", "Texture Threshold"},
}};

// Columns are control, caption, field, menu group, effects-file line (0 for none) and whether the
// value is written as words. effectSwitchIndex looks entries up by the field pointer.
const std::array<EffectSwitch, kEffectSwitchCount> kEffectSwitches = {{
    {"mnuAutoTone", "Auto-Tone &Skin", &EffectSettings::autoTone, 0, 54, false},
    {"mnuAutoTex", "&Auto Texture", &EffectSettings::autoTexture, 0, 52, false},
    {"mnuAutoWeather", "A&uto Weather", &EffectSettings::autoWeather, 0, 53, false},
    {"mnuWeatherState", "Re&verse Weathering", &EffectSettings::reverseWeathering, 0, 69, true},
    {"mnu3DText", "&Render Text as Indented", &EffectSettings::indentedText, 0, 68, true},
    {"mnuAutoTextDown", "Auto Text &Down", &EffectSettings::autoTextDown, 1, 0, false},
    {"mnuUseOpti", "&Use Render Optimizations", &EffectSettings::useRenderOptimizations, 2, 0, false},
}};

std::size_t effectSwitchIndex(bool EffectSettings::* member) {
    for (std::size_t i = 0; i < kEffectSwitches.size(); ++i)
        if (kEffectSwitches[i].member == member) return i;
    // An unknown member gives the table size, one past the last entry, so callers must check the
    // result before indexing.
    return kEffectSwitches.size();
}

namespace {

using S = EffectSettings;

// Position i holds the field of Slider i+1, in step with kSliderSpecs.
constexpr int S::* kSliderMembers[15] = {
    &S::effectDensity, &S::textureContrast, &S::edgeWidth,    &S::edgeDepth,         &S::skinBrightness,
    &S::shadowDepth,   &S::shadowDensity,   &S::weatherReach, &S::weatherSmoothness, &S::textureThreshold,
    &S::redLevel,      &S::greenLevel,      &S::blueLevel,    &S::activeButton,      &S::mouseDown,
};

constexpr int S::* kSlider19Members[21] = {
    &S::shineReflection,    &S::shineReflectionWidth,  &S::shineReflectionOffset, &S::shineExtent,
    &S::accentBrightness,   &S::accentReach,           &S::glowBrightness,        &S::glowReach,
    &S::accentContrast,     &S::textClarity,           &S::textBrightness,        &S::textOpacity,
    &S::gelRefraction,      &S::gelLensEffect,         &S::gelReflectionWidth,    &S::gelReflectionOffset,
    &S::gelTextShadow,      &S::gelTextureTrans,       &S::gelRefractionContrast, &S::gelReflection,
    &S::gelShineOverText,
};

}  // namespace

// Slider numbers outside 1 to 15 are clamped, so 0 reaches Slider1 and 99 reaches Slider15 rather
// than reading past the table.
int& EffectSettings::slider(int n) { return this->*kSliderMembers[std::clamp(n, 1, 15) - 1]; }
int EffectSettings::slider(int n) const { return this->*kSliderMembers[std::clamp(n, 1, 15) - 1]; }
// Indices outside 0 to 20 fall onto the nearest end element in the same way.
int& EffectSettings::slider19(int i) { return this->*kSlider19Members[std::clamp(i, 0, 20)]; }
int EffectSettings::slider19(int i) const { return this->*kSlider19Members[std::clamp(i, 0, 20)]; }

int clampSlider(int n, int value) {
    // at() cannot throw after the clamp. Example: Slider11 spans 0 to 200, so 250 becomes 200 and
    // -5 becomes 0.
    const SliderSpec& s = kSliderSpecs.at(std::size_t(std::clamp(n, 1, 15) - 1));
    return std::clamp(value, s.min, s.max);
}

int clampSlider19(int index, int value) {
    const SliderSpec& s = kSlider19Specs.at(std::size_t(std::clamp(index, 0, 20)));
    return std::clamp(value, s.min, s.max);
}

QString sliderValueText(int n, int value) {
    // Slider10 with value 2 reads "If < 2% of White". Slider11 to 13 store hundredths, so 10 reads
    // "0.10".
    if (n == 10) return QStringLiteral("If < %1% of White").arg(value);
    if (n >= 11 && n <= 13) return QString::number(value / 100.0, 'f', 2);
    return QString::number(value);
}

QString slider19ValueText(int value) { return QString::number(value); }

float reduceLightAngle(float degrees) {
    float v = degrees;
    // NaN and infinities come back unchanged; infinity minus 360 stays infinity, so the loop below
    // would never end on it.
    if (!std::isfinite(v)) return v;
    while (v > 359.0f) {
        // Below 2^27 a float's spacing is at most 8, which divides 360, so every subtraction is
        // exact. Example: 1000 gives turns = ceil(641 / 360) = 2 and a result of 280. 359.5 gives
        // one turn and -0.5, as the loop would.
        if (v < 0x1p27f) {
            // Every subtraction of 360 is exact here: take all the turns at once.
            const double exact = double(v);
            const double turns = std::ceil((exact - 359.0) / 360.0);
            return float(exact - 360.0 * turns);
        }
        // Above 2^27 each single-precision subtraction rounds. Within one binary exponent the
        // amount taken off is the same from the second step on, so those steps go together.
        float next = v - 360.0f;
        if (next == v) {
            // The subtraction no longer changes the value: take the whole turns off exactly.
            double r = std::fmod(double(v), 360.0);
            // fmod leaves a value from 0 to under 360. A remainder above 359 still meets the
            // loop's condition once more, so it loses one more turn: 359.5 becomes -0.5.
            if (r > 359.0) r -= 360.0;
            return float(r);
        }
        // frexp writes next as m * 2^exponent with m in [0.5, 1), so low = 2^(exponent-1) is the
        // smallest value sharing next's binary exponent.
        int exponent = 0;
        std::frexp(double(next), &exponent);
        const double low = std::ldexp(1.0, exponent - 1);
        if (double(next) - 360.0 >= low) {
            const float after = next - 360.0f;
            next = after;
            if (double(after) - 360.0 >= low) {
                // step is the rounded amount one single-precision subtraction removes at this
                // exponent. steps counts how many such subtractions keep the value at or above
                // low, and they are all taken at once in double.
                const double step = double(after) - double(after - 360.0f);
                const double steps = std::floor((double(after) - 360.0 - low) / step) + 1;
                next = float(double(after) - steps * step);
            }
        }
        // Continue from the result. Dropping into a lower exponent changes the step, and the next
        // pass measures the new step.
        v = next;
    }
    return v;
}

std::optional<double> readLightAngle(const QString& text) {
    bool ok = false;
    // The C locale makes the decimal point '.' whatever the user's locale, and trimming ignores
    // surrounding spaces.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // A value that is finite as a double but overflows float, such as 1e39, is refused as well,
    // because lightAngleFromText converts to float.
    if (!ok || !std::isfinite(value) || !std::isfinite(float(value))) return std::nullopt;
    return value;
}

// FloatingPointShortest gives the fewest digits that read back to the same double: 315 gives "315"
// and 0.1 gives "0.1".
QString lightAngleText(double degrees) { return QString::number(degrees, 'g', QLocale::FloatingPointShortest); }

std::optional<float> lightAngleFromText(const QString& text) {
    const std::optional<double> value = readLightAngle(text);
    if (!value) return std::nullopt;
    // Example: "720" reads as 720 and is reduced to 0, while "-30" stays -30 because negative
    // values are not raised.
    return reduceLightAngle(float(*value));
}

}  // namespace raster
