#pragma once
// The edge map: per pixel 255 where no edge of the image or of a drawn object lies within
// the reach of a skin pass (the pass may skip its neighbourhood scan there), 0 where one may.
// Channels 1 to 3 hold the mark, channel 4 stays 0; the passes read channel 3.
#include <vector>

#include "designer/documents/model/template_object.h"
#include "designer/raster/layers.h"
#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "designer/raster/effect_settings.h"

namespace render {

inline const QString kCalculatingEdgeMap = QStringLiteral("Calculating Edge Map...");

// Writes one rectangle into the map: Right = left + width, Bottom = top + height. When fill,
// every pixel from left + band to Right - band and top + band to Bottom - band gets value;
// then, when band > 0, a band of `band` pixels along the inside of the rectangle's edges gets
// 255 - value. Every write lands on the nearest pixel of the map when it lies outside.
void edgeMapRect(raster::PixelBuffer& map, bool fill, int value, int band, int left, int top, int width, int height);

// The reach the map is built for: the larger of Edge Width (Slider3) and Shadow Depth (Slider6).
int edgeMapReach(const raster::EffectSettings& settings);

// BuildEdgeMap over the template's objects (index 0 the prototype, 1 to ObjCnt the drawn
// objects, deleted ones included). With optimisations off (mnuUseOpti) or an image template
// (templateType 1) the whole map is 0 and nothing is shown. Otherwise the stage caption is
// set, the border band of the image is 0 and every live object marks its edge; progress is
// reported per object. Returns false when a stop was asked for (the map stays as far as it
// got; CancelRender is the caller's).
bool buildEdgeMap(raster::RenderJob& job, raster::PixelBuffer& map, const std::vector<documents::TemplateObject>& objects,
                  int templateType, const raster::EffectSettings& settings);

// Render Edge Map's ending: the Output layer becomes a white picture of its own size (the
// map's size when it has none) with the map written over it, and that image its stored picture.
void showEdgeMapInOutput(const raster::PixelBuffer& map, raster::LayerPicture& output);

}  // namespace render
