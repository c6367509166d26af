#pragma once
// Moves the text of a template one pixel right and down, so that a pressed button's caption
// looks pressed.
#include <QString>
#include <functional>

#include "designer/raster/pixel_buffer.h"
#include "designer/raster/render_job.h"
#include "designer/render/key_colors.h"

namespace render {

inline const QString kTransposingText = QStringLiteral("Transposing Text... Please Wait");

// TransposeTextDown: every Text and Glow-Text pixel of the template buffer moves one pixel right
// and down and leaves the Buttons key colour behind. The walk runs from the bottom right to the
// top left, so each pixel moves once; the last column and row are never read. The main window
// is disabled while it runs and enabled at its end, also after a stop. Events run and the stop
// flag is read after every 11th column walked; a stop ends with CancelRender and returns false,
// with the columns walked so far (from the right edge) moved.
bool transposeTextDown(raster::PixelBuffer& templatePixels, const KeyColors& keys, raster::RenderJob& job,
                       const std::function<void(bool enabled)>& setMainWindowEnabled);

}  // namespace render
