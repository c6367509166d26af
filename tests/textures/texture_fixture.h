#pragma once
// A texture buffer with its settings, random source and recording frame, for generator tests.
#include <gtest/gtest.h>

#include <vector>

#include "designer/raster/layers.h"
#include "designer/raster/testing/recording_render_view.h"
#include "designer/textures/texture_context.h"

namespace texturetest {

class TextureFixture : public ::testing::Test {
protected:
    // A w x h texture of grey 7 (channel 4 too, which generators never write).
    void make(int w, int h, int density, uint64_t seed = 1234) {
        texture = raster::PixelBuffer(w, h);
        texture.fill(7);
        settings.effectDensity = density;
        random.seed(seed);
        random.setFixedSeed(seed);
        // A new render: its command clears the stop flag before it starts.
        job.clearKillIt();
    }
    textures::TextureContext ctx() { return textures::TextureContext{texture, settings, random, job}; }

    // The grey at (x, y), checking that red, green and blue agree and channel 4 is untouched.
    int grey(int x, int y) const {
        EXPECT_EQ(texture(1, x, y), texture(3, x, y)) << x << "," << y;
        EXPECT_EQ(texture(2, x, y), texture(3, x, y)) << x << "," << y;
        EXPECT_EQ(texture(4, x, y), 7) << x << "," << y;
        return texture(3, x, y);
    }
    // Every grey, row by row from the top.
    std::vector<std::vector<int>> greys() const {
        std::vector<std::vector<int>> rows;
        for (int y = 1; y <= texture.height(); ++y) {
            rows.emplace_back();
            for (int x = 1; x <= texture.width(); ++x) rows.back().push_back(grey(x, y));
        }
        return rows;
    }
    // A stop requested at the event pass after the progress of step `at` (previewX).
    void stopAt(double at) {
        view.onPump = [this, at] {
            if (job.previewX == at) job.requestStop();
        };
    }

    raster::RenderBuffers buffers;
    raster::fakes::RecordingRenderView view;
    raster::RenderJob job{view, buffers};
    raster::PixelBuffer texture;
    raster::EffectSettings settings;
    platform::RandomSource random;
};

}  // namespace texturetest
