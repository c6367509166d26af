/*
 * Tests how three layers move between their images and the render buffers. loadPixelArrays fills
 * the template, texture and output buffers and the image size; after a pass, finishRender or
 * finishTexture write results back and report to the view, whose log records the calls in order.
 * copyLayersToDocTemp and finishFromSnapshot take a second route through the docTemp pictures.
 * Each layer's image and stored picture have distinct colours, so a test can tell which one was
 * copied where.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "designer/raster/layers.h"
#include "designer/raster/render_job.h"
#include "designer/raster/testing/column_pass.h"
#include "designer/raster/testing/recording_render_view.h"
#include "support/pixel_kit.h"

using namespace raster;

namespace {

// A child window's three layers, each drawn in its own colour, stored pictures different.
class LayersTest : public ::testing::Test {
protected:
    // Later tests replace the member images and expect the load to see the change, so layers must
    // refer to these members as they are at call time.
    LayersTest() : layers(templateLayer, textureLayer, outputLayer) {
        templateLayer.image = testkit::solidImage({10, 4}, qRgb(0, 0, 255));
        templateLayer.picture = testkit::solidImage({10, 4}, qRgb(1, 1, 1));
        textureLayer.image = testkit::solidImage({10, 4}, qRgb(90, 90, 90));
        textureLayer.picture = testkit::solidImage({10, 4}, qRgb(2, 2, 2));
        outputLayer.image = testkit::solidImage({10, 4}, qRgb(200, 10, 10));
        outputLayer.picture = testkit::solidImage({10, 4}, qRgb(3, 3, 3));
    }

    LayerPicture templateLayer, textureLayer, outputLayer;
    LayerSet layers;
    RenderBuffers buffers;
    fakes::RecordingRenderView view;
    // job is declared after view and buffers, which it is built from, so both exist when it is
    // constructed.
    RenderJob job{view, buffers};
};

}  // namespace

TEST_F(LayersTest, LoadFillsThreeBuffersAndClearsTheEdgeMap) {
    buffers.edgeMapPixels = PixelBuffer(10, 4);
    buffers.edgeMapPixels.fill(255);  // left over from an earlier command

    ASSERT_TRUE(loadPixelArrays(buffers, layers));
    EXPECT_EQ(buffers.imgWidth, 10);
    EXPECT_EQ(buffers.imgHeight, 4);
    // Buffers are addressed from 1, so (10, 4) is the last pixel, and colorAt puts blue in the
    // third byte, giving 255 * 65536 for pure blue.
    EXPECT_EQ(buffers.templatePixels.colorAt(10, 4), 255 * 65536);
    EXPECT_EQ(buffers.texturePixels(1, 1, 1), 90);
    // The first argument selects a channel; for this output image, channel 3 holds its red 200.
    EXPECT_EQ(buffers.outputPixels(3, 5, 2), 200);
    ASSERT_EQ(buffers.edgeMapPixels.width(), 10);
    const PixelBuffer zero(10, 4);
    EXPECT_EQ(buffers.edgeMapPixels, zero);
    // Loading also sizes docTemp(2) to the image.
    EXPECT_EQ(buffers.docTemp(2).size(), QSize(10, 4));
}

TEST_F(LayersTest, LoadKeepsTemplateAndOutputImagesButNotTheTexture) {
    ASSERT_TRUE(loadPixelArrays(buffers, layers));
    // Loading replaces the stored picture of the template and output with their drawn image, but
    // leaves the texture's picture alone.
    EXPECT_EQ(templateLayer.picture, templateLayer.image);
    EXPECT_EQ(outputLayer.picture, outputLayer.image);
    EXPECT_EQ(textureLayer.picture.pixel(0, 0), qRgb(2, 2, 2));  // stored picture untouched
    EXPECT_EQ(buffers.texturePixels(2, 3, 3), 90);                // the drawn image was read
}

TEST_F(LayersTest, LoadThroughTheJobResetsThePreview) {
    ASSERT_TRUE(loadPixelArrays(job, layers));
    EXPECT_EQ(view.log, QStringList({"resetPreview:10x4"}));
    templateLayer.image = QImage();
    // A failed load adds nothing to the log, so the preview is reset only on success.
    EXPECT_FALSE(loadPixelArrays(job, layers));
    EXPECT_EQ(view.log.size(), 1);
}

TEST_F(LayersTest, LoadWithoutATemplateImageChangesNothing) {
    buffers.imgWidth = 7;
    templateLayer.image = QImage();
    EXPECT_FALSE(loadPixelArrays(buffers, layers));
    // imgWidth stays 7, so a missing template image fails before any buffer field is set.
    EXPECT_EQ(buffers.imgWidth, 7);
}

TEST_F(LayersTest, FinishRenderWritesBackTextureAndOutputOnly) {
    ASSERT_TRUE(loadPixelArrays(buffers, layers));
    buffers.templatePixels.fill(0);
    buffers.texturePixels.setGrey(1, 1, 33);
    buffers.outputPixels.setGrey(10, 4, 44);

    finishRender(job, layers);

    // The template buffer was filled with 0, yet the template image is unchanged, because only
    // texture and output are written back.
    EXPECT_EQ(templateLayer.image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(textureLayer.image.pixel(0, 0), qRgb(33, 33, 33));
    EXPECT_EQ(textureLayer.picture, textureLayer.image);
    // Buffer pixel (10, 4) lands on image pixel (9, 3), shifting from 1-based to 0-based.
    EXPECT_EQ(outputLayer.image.pixel(9, 3), qRgb(44, 44, 44));
    EXPECT_EQ(outputLayer.image.pixel(0, 0), qRgb(200, 10, 10));
    EXPECT_EQ(outputLayer.picture, outputLayer.image);
    EXPECT_EQ(view.log, QStringList({"status:Ready", "size", "pump", "close", "hide"}));
}

TEST_F(LayersTest, APassStoppedAtColumnFiveWritesNothingBack) {
    ASSERT_TRUE(loadPixelArrays(buffers, layers));
    const QImage outputBefore = outputLayer.image;
    const QImage textureBefore = textureLayer.image;
    int columnsSeen = 0;
    view.onPump = [&] {
        if (job.previewX == 5) job.requestStop();
    };

    // The pump hook requests a stop once previewX reaches 5, so exactly 5 of the 10 columns run
    // and the last progress text is 50%.
    const bool completed = fakes::runColumnPass(job, "Rendering Form Area...", buffers.imgWidth, buffers.imgHeight,
                                         [&](int x, int y) {
                                             if (y == 1) ++columnsSeen;
                                             buffers.outputPixels.setGrey(x, y, 1);
                                             return true;
                                         });
    if (!job.killIt()) finishRender(job, layers);  // the command's step 9

    EXPECT_FALSE(completed);
    EXPECT_EQ(columnsSeen, 5);
    // The stop kills the job, so finishRender is skipped and neither layer image changes, even
    // though the output buffer was written.
    EXPECT_EQ(outputLayer.image, outputBefore);
    EXPECT_EQ(textureLayer.image, textureBefore);
    EXPECT_EQ(view.closes, 1);  // CancelRender, once
    EXPECT_EQ(view.statusTexts, QStringList({"Operation Cancelled."}));
    EXPECT_EQ(view.hides, 1);
    EXPECT_EQ(view.stageCaptions, QStringList({"Rendering Form Area..."}));
    EXPECT_EQ(view.progressTexts.last(), "50%");
}

TEST_F(LayersTest, TextureFromPictureReadsDocTempForAnySourceButOne) {
    ASSERT_TRUE(loadPixelArrays(buffers, layers));
    buffers.docTemp(2) = testkit::solidImage({10, 4}, qRgb(77, 77, 77));
    // Sources 0 and 2 read docTemp(2), which is 77, while source 1 reads the texture layer's
    // image, which is 90.
    textureFromPicture(buffers, layers, 0);
    EXPECT_EQ(buffers.texturePixels(1, 4, 4), 77);
    textureFromPicture(buffers, layers, 1);
    EXPECT_EQ(buffers.texturePixels(1, 4, 4), 90);
    textureFromPicture(buffers, layers, 2);
    EXPECT_EQ(buffers.texturePixels(1, 4, 4), 77);
}

TEST_F(LayersTest, SnapshotCopiesTheLayersAtTheTemplateSize) {
    textureLayer.image = testkit::solidImage({6, 2}, qRgb(90, 90, 90));  // a texture of another size
    copyLayersToDocTemp(buffers, layers);
    EXPECT_EQ(buffers.docTemp(2).size(), QSize(10, 4));
    EXPECT_EQ(buffers.docTemp(2).pixel(5, 1), qRgb(90, 90, 90));
    // The copy takes the template's 10 by 4 size, so pixels beyond the 6 by 2 texture become
    // kClearedPictureColor.
    EXPECT_EQ(buffers.docTemp(2).pixel(6, 1), kClearedPictureColor);
    EXPECT_EQ(buffers.docTemp(3).pixel(0, 0), qRgb(200, 10, 10));
}

TEST_F(LayersTest, SnapshotsComeBackIntoAllThreeLayersAfterTheFrameCloses) {
    copyLayersToDocTemp(buffers, layers);
    buffers.docTemp(1).fill(qRgb(11, 11, 11));  // the tool reworked the template copy
    templateLayer.image.fill(qRgb(0, 0, 0));
    finishFromSnapshot(job, layers);
    EXPECT_EQ(templateLayer.image.pixel(3, 3), qRgb(11, 11, 11));
    EXPECT_EQ(templateLayer.picture.pixel(3, 3), qRgb(11, 11, 11));
    // The texture and output pictures come back with their image colours, not the old picture
    // greys.
    EXPECT_EQ(textureLayer.picture.pixel(3, 3), qRgb(90, 90, 90));
    EXPECT_EQ(outputLayer.picture.pixel(3, 3), qRgb(200, 10, 10));
    EXPECT_EQ(view.log, QStringList({"status:Ready", "size", "pump", "close", "hide"}));
}

TEST_F(LayersTest, AnEmptySnapshotLeavesItsLayer) {
    buffers.docTemp(1) = testkit::solidImage({10, 4}, qRgb(11, 11, 11));
    // Only docTemp(1) holds a picture, so the texture layer keeps both its image and its picture.
    finishFromSnapshot(job, layers);
    EXPECT_EQ(templateLayer.image.pixel(0, 0), qRgb(11, 11, 11));
    EXPECT_EQ(textureLayer.image.pixel(0, 0), qRgb(90, 90, 90));
    EXPECT_EQ(textureLayer.picture.pixel(0, 0), qRgb(2, 2, 2));
}

TEST_F(LayersTest, TheTemplateAloneLoadsWithItsSize) {
    buffers.outputPixels = PixelBuffer(3, 3);
    buffers.outputPixels.fill(7);
    templateLayer.image = testkit::solidImage({6, 5}, qRgb(1, 2, 3));
    ASSERT_TRUE(loadTemplatePixels(buffers, layers));
    EXPECT_EQ(buffers.imgWidth, 6);
    EXPECT_EQ(buffers.imgHeight, 5);
    EXPECT_EQ(buffers.templatePixels.colorAt(6, 5), 1 + 2 * 256 + 3 * 65536);
    // Loading the template alone leaves the output buffer at its own 3 by 3 size and fill, and
    // leaves docTemp(2) null.
    EXPECT_EQ(buffers.outputPixels.width(), 3);
    EXPECT_EQ(buffers.outputPixels(1, 2, 2), 7);
    EXPECT_TRUE(buffers.docTemp(2).isNull());
    templateLayer.image = QImage();
    EXPECT_FALSE(loadTemplatePixels(buffers, layers));
    EXPECT_EQ(buffers.imgWidth, 6);
}

TEST_F(LayersTest, FinishTextureReloadsTheBufferFromTheTextureImageAndKeepsTheDialog) {
    ASSERT_TRUE(loadPixelArrays(buffers, layers));
    textureLayer.image.fill(qRgb(60, 60, 60));  // a generator drew on the picture
    finishTexture(job, layers);
    EXPECT_EQ(buffers.texturePixels(3, 10, 4), 60);
    EXPECT_EQ(buffers.docTemp(2).pixel(0, 0), qRgb(60, 60, 60));
    EXPECT_EQ(view.closes, 0);
    // Unlike finishRender, the log starts with a pump and has no close, so the progress dialog
    // stays open.
    EXPECT_EQ(view.log, QStringList({"pump", "status:Ready", "size", "hide"}));
}
