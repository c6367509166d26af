#pragma once
// Grey textures that write every pixel of the texture buffer column by column.
#include "texture_context.h"

namespace textures {

void TexSpeckle(TextureContext& ctx);
void TexShadeOfGrey(TextureContext& ctx);
void TexWoodGrain(TextureContext& ctx);
void TexCrazyPane(TextureContext& ctx);
void TexFabricWeave(TextureContext& ctx);
void TexWildWest(TextureContext& ctx);
void TexStormCloud(TextureContext& ctx);

}  // namespace textures
