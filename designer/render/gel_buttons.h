#pragma once
// The gel button pass: button pixels in the gel colour, lit through the gel (brighter away from
// the light, a lens that darkens the rim facing it), the texture showing faintly, a band of shine
// just inside the outline that faces the light, and a shadow cast by text. Text on a button takes
// the gel text colour or shows the output under it. Mode 0 up, 1 active (middle blended towards
// the active colour), 2 down (blended towards the down colour, rim facing the light darkened,
// texture moved away from the light, text always in the gel text colour).
//
// Each pixel walks eight rays, 45 degrees apart from the light's direction, to the end of the
// button. The probes of a ray step from the pixel by offsets that depend only on the step, the
// ray's direction and, where a probe falls exactly half-way between pixels, on whether x and y
// are odd: the walker works them out once per run and walks a byte mask of the template. A ray
// whose probes keep to one row, column or diagonal (every ray at 315 degrees, for one) is not
// walked at all: its end is read from the run of region pixels from each pixel that way.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "designer/render/key_colors.h"
#include "designer/render/render_pass.h"

namespace render {

// The light direction in degrees, 360 - the illumination angle.
float gelLightDegrees(double degrees);

// The probe offsets of one ray: step k moves the probe from (x, y) to
// (x - k * sinTheta, y - k * cosTheta), each rounded halves to even.
struct RaySteps {
    // False when some step falls so close to half-way between pixels (without being exactly
    // there) that its rounding may depend on x or y themselves: the walker then computes that
    // ray's probes one by one.
    bool regular = true;
    // dx[p][k], dy[p][k]: the offsets of step k (index 0 unused) for p = x (or y) modulo 2.
    std::array<std::vector<int>, 2> dx, dy;
};
// Steps 1 to `steps`.
RaySteps raySteps(double sinTheta, double cosTheta, int steps);

// One pixel's rays: where each walk ended, how many met a button pixel, and whether text lies
// exactly shadowAt steps along ray 0.
struct GelRays {
    std::array<int, 8> length{};  // R[0], R[45], ... R[315]
    int hits = 0;
    bool shadow = false;
};

// The template's classes and the eight rays of a light direction, for one run.
class GelRayWalker {
public:
    // probeByProbe: every ray walked by computing each probe, as the offsets stand for (tests).
    GelRayWalker(const raster::PixelBuffer& tpl, int w, int h, const KeyColors& keys, float lightDegrees,
                 int shadowAt, int threads, bool probeByProbe = false);

    // Mask bits of a pixel: a button pixel, a text or glow-text pixel (both when the colours are equal).
    static constexpr uint8_t kButton = 1;
    static constexpr uint8_t kText = 2;
    uint8_t classAt(int x, int y) const { return *at(x, y); }

    // The rays of pixel (x, y), 1-based inside the image.
    GelRays walk(int x, int y) const;

private:
    static constexpr int kPad = 2;  // a probe leaving the image lands at most two pixels out
    const uint8_t* at(int x, int y) const {
        return mask_.data() + std::ptrdiff_t(y - 1 + kPad) * stride_ + std::ptrdiff_t(x - 1 + kPad);
    }
    int plainWalk(int ray, int x, int y, uint8_t& met, bool& text) const;

    int w_, h_;
    int shadowAt_;
    std::ptrdiff_t stride_;
    std::vector<uint8_t> mask_;
    std::array<double, 8> sin_{}, cos_{};
    std::array<bool, 8> regular_{};
    // steps_[ray][p]: mask offsets of steps 0.. for p = (x odd) + 2 * (y odd).
    std::array<std::array<std::vector<int32_t>, 4>, 8> steps_;
    // A ray whose step k probes the pixel m(k) places away along a row, column or diagonal
    // (m rising by 0 or 1, from 1): the first step at each m, and which of runs_ it reads.
    struct Line {
        int direction = -1;  // none
        std::vector<int32_t> firstStep;
    };
    std::array<std::array<Line, 4>, 8> lines_;
    // For each of the eight neighbour directions: per pixel, the number of region pixels in a
    // row from the neighbour that way on (low 15 bits), and whether a button pixel is among them.
    std::array<std::unique_ptr<uint16_t[]>, 8> runs_;  // every element written by buildRuns
    void buildLines(int ray, const RaySteps& steps, int last);
    void buildRuns(int direction);
};

// The values the pass reads once, in the precision it computes them in.
struct GelParams {
    float light = 0;        // L, degrees
    float refraction = 1;   // Slider19(12)
    float lensK = 1;        // 5 / Slider19(13)
    float contrast = 0;     // Slider19(18) / 100
    float rw = 1;           // Slider19(14), one more in mode 2
    float ro = 0;           // Slider19(15)
    int shadowAt = 1;       // Slider19(16)
    float texTrans = 0;     // Slider19(17) / 100
    float refl = 0;         // Slider19(19) / 100
    float shineText = 0;    // Slider19(20) / 100
    int renderText = 0;     // Check4 (0, 1, 2 greyed), 1 in mode 2
    float edgeW = 1;        // Slider3, mode 2
    int texDx = 0, texDy = 0;  // the texture sample's offset, mode 2
};
GelParams gelParams(const raster::EffectSettings& settings, int mode);

// RenderGelButtons (mode 0, 1, 2): reads the template, texture and output buffers, writes
// channels 1 to 3 of outputPixels for button pixels and for text lying on a button. Runs the
// per-column frame; returns false when cancelled. The edge map is not read.
bool renderGelButtons(raster::RenderBuffers& buffers, const PassSettings& settings, const raster::PixelBuffer& edgeMap,
                      raster::RenderJob& job, int mode);

}  // namespace render
