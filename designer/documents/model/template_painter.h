#pragma once
// The one routine that draws a drawn template's objects into a picture, for the canvas, the
// flattened Template layer and the zoom view. Nothing is antialiased: every pixel of a fill,
// border or caption has exactly its swatch colour (or black).
#include <QImage>
#include <QSize>

#include "designer/documents/model/template_document.h"

namespace documents {

struct PaintOptions {
    bool background = true;  // the Form Area colour with a black frame, first
    bool grid = false;       // the document's grid lines, last, inverting what lies under them
    // Only the captions a down or blank button render keeps (captionOfButtonRender).
    bool buttonCaptionsOnly = false;
};

// Whether a down or blank button render's template snapshot holds the object's caption: the
// caption of a button object (fill slot 2) or one in the custom text colour (text slot 6).
bool captionOfButtonRender(const TemplateObject& object);

// Paints into `image` (converted to Format_RGB32 when it is not): background, then every live
// object in index order (fill, border, caption), then the grid lines.
void paintTemplate(QImage& image, const TemplateDocument& doc, const SwatchTable& swatches,
                   const PaintOptions& options = {});

// The flattened Template layer: background and objects, no grid, at the canvas size; with
// buttonCaptionsOnly, only the captions captionOfButtonRender() keeps.
QImage flattenTemplate(const TemplateDocument& doc, QSize canvas, const SwatchTable& swatches,
                       bool buttonCaptionsOnly = false);

// Fills the whole picture with the Form Area key colour (swatch 0) and draws a black one-pixel
// frame along its edge.
void paintBackground(QImage& image, const SwatchTable& swatches);

// Inverts the pixels under each line; where two lines cross the pixel is inverted twice.
void paintGridLines(QImage& image, const std::vector<GridLine>& lines);

}  // namespace documents
