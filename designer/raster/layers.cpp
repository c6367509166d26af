/*
 * Moves pictures between the three layers of a LayerSet and the pixel buffers and docTemp snapshot
 * slots of RenderBuffers around a render. As the buffer names pair them, layer 1 is the template,
 * layer 2 the texture and layer 3 the output. loadPixelArrays sizes every buffer from the template
 * picture and fills them, and writeBackRender or finishRender later copy texture and output back
 * to the layers. copyLayersToDocTemp and finishFromSnapshot save and restore the layer pictures
 * instead. The finish functions also return the job's view to its ready state and hide the
 * preview.
 */
#include "layers.h"

#include <cstring>

#include "render_job.h"
#include "resized_picture.h"

namespace raster {

namespace {

// A blank picture in the cleared colour, for slots that have no content of their own yet.
QImage clearedPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kClearedPictureColor);
    return image;
}

void closeFrame(RenderJob& job) {
    RenderView& view = job.view();
    // Shared ending of the finish functions. The ready status and size readout are set first,
    // events are pumped so they show, and then the busy dialog closes.
    view.setStatusText(kStatusReady);
    view.showSizeReadout();
    view.pumpEvents();
    view.closeBusyDialog();
}

}  // namespace

bool loadPixelArrays(RenderBuffers& buffers, const LayerSet& layers) {
    LayerPicture& templateLayer = layers[1];
    // Without a template picture nothing is changed, and the caller gets false.
    if (templateLayer.image.isNull()) return false;
    const int w = templateLayer.image.width();
    const int h = templateLayer.image.height();
    buffers.imgWidth = w;
    buffers.imgHeight = h;
    templateLayer.keepImage();
    layers[3].keepImage();
    // The texture snapshot slot starts blank at the template's size.
    buffers.docTemp(2) = clearedPicture(w, h);
    buffers.templatePixels = PixelBuffer(w, h);
    buffers.texturePixels = PixelBuffer(w, h);
    buffers.outputPixels = PixelBuffer(w, h);
    buffers.edgeMapPixels = PixelBuffer(w, h);
    // All four buffers take the template's size. The edge map is only allocated here, not loaded.
    buffers.templatePixels.loadFrom(templateLayer.image);
    buffers.texturePixels.loadFrom(layers[2].image);
    buffers.outputPixels.loadFrom(layers[3].image);
    return true;
}

bool loadPixelArrays(RenderJob& job, const LayerSet& layers) {
    if (!loadPixelArrays(job.buffers(), layers)) return false;
    // The preview is reset only after the buffers hold the new size.
    job.view().resetPreview(job.buffers().imgWidth, job.buffers().imgHeight);
    return true;
}

void textureFromPicture(RenderBuffers& buffers, const LayerSet& layers, int source) {
    // Source 1 reads the texture layer's picture; any other value reads the docTemp(2) snapshot.
    buffers.texturePixels.loadFrom(source == 1 ? layers[2].image : buffers.docTemp(2));
}

void textureToPicture(const PixelBuffer& texture, const LayerSet& layers, const QRect& area) {
    QImage& image = layers[2].image;
    // A picture of another format or size is rewritten whole from the buffer.
    if (image.format() != QImage::Format_RGB32 || image.size() != QSize(texture.width(), texture.height())) {
        texture.writeInto(image);
        return;
    }
    // Otherwise only the area clipped to the buffer is copied, four bytes per pixel, with picture
    // row y read from buffer row(y + 1). An area wholly outside gives an empty rectangle and
    // copies nothing.
    const QRect r = area & QRect(0, 0, texture.width(), texture.height());
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(image.scanLine(y) + std::size_t(r.left()) * 4, texture.row(y + 1) + std::size_t(r.left()) * 4,
                    std::size_t(r.width()) * 4);
}

void writeBackRender(const RenderBuffers& buffers, const LayerSet& layers) {
    buffers.texturePixels.writeInto(layers[2].image);
    layers[2].keepImage();
    buffers.outputPixels.writeInto(layers[3].image);
    layers[3].keepImage();
}

void finishRender(RenderJob& job, const LayerSet& layers) {
    closeFrame(job);
    writeBackRender(job.buffers(), layers);
    job.view().hidePreview();
}

void copyLayersToDocTemp(RenderBuffers& buffers, const LayerSet& layers) {
    // Snapshots all three layers, then resizes texture and output to the template's size, padding
    // with the cleared colour.
    for (int k = 1; k <= 3; ++k) buffers.docTemp(k) = layers[k].image;
    const QSize size = buffers.docTemp(1).size();
    buffers.docTemp(2) = resizedPicture(buffers.docTemp(2), size, kClearedPictureColor);
    buffers.docTemp(3) = resizedPicture(buffers.docTemp(3), size, kClearedPictureColor);
}

void finishFromSnapshot(RenderJob& job, const LayerSet& layers) {
    closeFrame(job);
    for (int k = 1; k <= 3; ++k) {
        const QImage& snapshot = job.buffers().docTemp(k);
        // A slot that was never filled leaves its layer as it is.
        if (snapshot.isNull()) continue;
        layers[k].image = snapshot;
        layers[k].keepImage();
    }
    job.view().hidePreview();
}

bool loadTemplatePixels(RenderBuffers& buffers, const LayerSet& layers) {
    const QImage& image = layers[1].image;
    if (image.isNull()) return false;
    buffers.imgWidth = image.width();
    buffers.imgHeight = image.height();
    buffers.templatePixels = PixelBuffer(image.width(), image.height());
    buffers.templatePixels.loadFrom(image);
    return true;
}

void finishTexture(RenderJob& job, const LayerSet& layers) {
    RenderView& view = job.view();
    view.pumpEvents();
    // The texture layer's current picture becomes the snapshot, and the texture buffer is then
    // reloaded from that same picture.
    job.buffers().docTemp(2) = layers[2].image;
    textureFromPicture(job.buffers(), layers, 1);
    view.setStatusText(kStatusReady);
    view.showSizeReadout();
    view.hidePreview();
}

}  // namespace raster
