#pragma once
// The main window's working buffers and their transfer to and from the active child
// window's three layer pictures (1 Template, 2 Texture, 3 Output).
#include <QImage>
#include <QRect>
#include <array>

#include "pixel_buffer.h"

namespace raster {

class RenderJob;

// One layer picture of a child window: the drawn image the canvas shows and the stored
// picture it falls back to. "Image becomes the stored picture" is picture = image.
struct LayerPicture {
    QImage image;
    QImage picture;
    void keepImage() { picture = image; }
};

// The three layer pictures of the active child window (a document or a browser preview).
class LayerSet {
public:
    LayerSet(LayerPicture& templateLayer, LayerPicture& textureLayer, LayerPicture& outputLayer)
        : layers_{&templateLayer, &textureLayer, &outputLayer} {}
    // layerIndex 1 Template, 2 Texture, 3 Output.
    LayerPicture& operator[](int layerIndex) const { return *layers_.at(std::size_t(layerIndex - 1)); }

private:
    std::array<LayerPicture*, 3> layers_;
};

// TemplatePixels, TexturePixels, OutputPixels, EdgeMapPixels, their size and the hidden work
// pictures DocTemp 1 to 3; owned by the main window for its whole life.
struct RenderBuffers {
    int imgWidth = 0;   // ImgWidth
    int imgHeight = 0;  // ImgHeight
    PixelBuffer templatePixels;
    PixelBuffer texturePixels;
    PixelBuffer outputPixels;
    PixelBuffer edgeMapPixels;
    std::array<QImage, 3> docTempImages;

    // DocTemp k, k = 1 to 3.
    QImage& docTemp(int k) { return docTempImages.at(std::size_t(k - 1)); }
};

// The colour a cleared work picture shows.
inline constexpr QRgb kClearedPictureColor = 0xFFFFFFFF;

// LoadPixelArrays: size from the Template layer, Template and Output images become their
// stored pictures, DocTemp 2 cleared to that size, all four buffers re-created and filled
// from layers 1 to 3 (the edge map stays all 0). Moving the live preview to 0,0 is the
// caller's. Returns false (and changes nothing) when the Template layer has no image.
bool loadPixelArrays(RenderBuffers& buffers, const LayerSet& layers);
// The same, with the live preview cleared and placed at 0, 0 at the new size.
bool loadPixelArrays(RenderJob& job, const LayerSet& layers);

// TextureFromPicture: source 1 loads the Texture layer's image, any other value DocTemp 2.
void textureFromPicture(RenderBuffers& buffers, const LayerSet& layers, int source);

// TextureToPicture for the pixels of `area` (picture coordinates): the texture's bytes go into
// the Texture layer's image, which does not become its stored picture. An image of another
// size or format takes the whole texture.
void textureToPicture(const PixelBuffer& texture, const LayerSet& layers, const QRect& area);

// Writes TexturePixels to layer 2 and OutputPixels to layer 3, each image then becoming its
// stored picture. The Template layer is never written here.
void writeBackRender(const RenderBuffers& buffers, const LayerSet& layers);

// FinishRender: status "Ready", size read-out, one event pass, busy dialog closed, Texture
// and Output written back, preview hidden.
void finishRender(RenderJob& job, const LayerSet& layers);

// CopyLayersToDocTemp: DocTemp k := the image of layer k; DocTemp 2 and 3 take the size of
// DocTemp 1.
void copyLayersToDocTemp(RenderBuffers& buffers, const LayerSet& layers);

// FinishFromSnapshot: the end of a tool that reworks an image template on the work pictures:
// status "Ready", size read-out, one event pass, busy dialog closed, layer k := DocTemp k
// (k = 1 to 3; an empty work picture leaves its layer), preview hidden.
void finishFromSnapshot(RenderJob& job, const LayerSet& layers);

// The Template layer alone into TemplatePixels, with the size taken from it; the other buffers
// and work pictures are left as they are. False (nothing changed) when the layer has no image.
bool loadTemplatePixels(RenderBuffers& buffers, const LayerSet& layers);

// FinishTexture: the end of a generator that drew on the Texture layer's picture: one event
// pass, DocTemp 2 := the Texture image, TexturePixels reloaded from the Texture layer, status
// "Ready", size read-out, preview hidden. The busy dialog stays.
void finishTexture(RenderJob& job, const LayerSet& layers);

}  // namespace raster
