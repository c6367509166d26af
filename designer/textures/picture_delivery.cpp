/*
 * Lends a generator a byte copy of the work picture DocTemp 2 (source 0) or the Texture layer's
 * image (source 1) through ctx.picture, and afterwards puts back the pointer it replaced.
 */
#include "picture_delivery.h"

#include <cassert>

namespace textures {

void runOnPicture(TextureContext& ctx, Delivery delivery, TextureGenerator generator) {
    assert(ctx.layers && &ctx.texture == &ctx.job.buffers().texturePixels);
    DrawnPicture picture;
    if (delivery == Delivery::WorkPicture) {
        picture.image = &ctx.job.buffers().docTemp(2);
        picture.source = 0;
    } else {
        picture.image = &(*ctx.layers)[2].image;
        picture.source = 1;
    }
    picture.pixels = raster::PixelBuffer::fromImage(*picture.image);
    DrawnPicture* const before = ctx.picture;
    ctx.picture = &picture;
    generator(ctx);
    // ctx.picture pointed at a local, so it must not outlive this call.
    ctx.picture = before;
}

void textureFromPicture(TextureContext& ctx) {
    ctx.picture->pixels.writeInto(*ctx.picture->image);
    raster::textureFromPicture(ctx.job.buffers(), *ctx.layers, ctx.picture->source);
}

void finishTexture(TextureContext& ctx) {
    ctx.picture->pixels.writeInto(*ctx.picture->image);
    raster::finishTexture(ctx.job, *ctx.layers);
}

}  // namespace textures
