#pragma once
// How the generators that draw on a picture hand their result over: the Texture layer's image
// for texture-picture styles, the work picture DocTemp 2 for work-picture styles.
#include "tex_styles.h"

namespace textures {

// Runs `generator` on the picture `delivery` names, loaded into ctx.picture as bytes for the
// run; ctx.layers must be set and ctx.texture be the job's TexturePixels. What the generator drew goes back into the image at its
// delivery steps (textureFromPicture, finishTexture), and only there.
void runOnPicture(TextureContext& ctx, Delivery delivery, TextureGenerator generator);

// TextureFromPicture with the picture's own source: the drawn picture goes back into its image,
// then TexturePixels are loaded from that image.
void textureFromPicture(TextureContext& ctx);

// FinishTexture after drawing on the Texture layer's image: the drawn picture goes back into
// it, then raster::finishTexture (DocTemp 2 and TexturePixels from the Texture layer, "Ready").
void finishTexture(TextureContext& ctx);

}  // namespace textures
