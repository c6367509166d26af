#pragma once
// Weathering: grey streaks running down the texture from every colour change of the template.
#include <QString>
#include <functional>
#include <vector>

#include "designer/raster/effect_settings.h"
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "platform/random_source.h"

namespace textures {

inline const QString kRenderingWeathering = QStringLiteral("Rendering Weathering...");

// One draw in [0, 1) from the program's random source, or from a test's script.
using UniformDraw = std::function<double()>;

// MakeStreakLengths: the streak rate per row, entries 0 to max(pictureHeight, imgHeight) + 10.
// Entries 0 to pictureHeight + 10 are draws u * reach / 100 in single precision, drawn in row
// order; the entries beyond (only when the template is taller than the Texture picture) are 0.
std::vector<double> makeStreakLengths(int pictureHeight, int imgHeight, int reach, const UniformDraw& draw);

// The switches and sliders weathering reads.
struct WeatherParameters {
    int reach = 15;       // Slider8, 1 to 100
    int smoothness = 50;  // Slider9, 1 to 100
    bool reverse = false;  // mnuWeatherState: lighter streaks instead of darker ones
    static WeatherParameters of(const raster::EffectSettings& s) {
        return {s.weatherReach, s.weatherSmoothness, s.reverseWeathering};
    }
};

// WeatherTexture: rewrites the texture grey, with a streak starting at every change of the
// template's colour down a column (columns left to right, the previous colour carried from the
// bottom of one column to the top of the next). The template and texture have the same size;
// pictureHeight is the Texture picture's height, which sizes the streak table. Returns false
// when stopped after a column (CancelRender has run; the columns done stay weathered in the
// buffer, which the caller does not write back).
bool weatherTexture(const raster::PixelBuffer& templatePixels, raster::PixelBuffer& texturePixels, int pictureHeight,
                    const WeatherParameters& parameters, const UniformDraw& draw, raster::RenderJob& job);
bool weatherTexture(const raster::PixelBuffer& templatePixels, raster::PixelBuffer& texturePixels, int pictureHeight,
                    const WeatherParameters& parameters, platform::RandomSource& random, raster::RenderJob& job);

}  // namespace textures
