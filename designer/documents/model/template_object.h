#pragma once
// One drawn object of a template: the hit box with its geometry, the fill, the border and the
// caption, and the colour slots by which it names palette swatches.
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>

#include "designer/raster/drawing.h"

namespace documents {

// An object's shape and border are the drawing module's box shapes and line styles.
using ShapeKind = raster::BoxShape;
inline constexpr int kLastShapeKind = raster::BoxRoundedSquare;
using BorderStyle = raster::LineStyle;
inline constexpr int kLastBorderStyle = raster::LineDashDotDot;

enum CaptionAlignment : int { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
inline constexpr int kLastAlignment = 2;

// The palette swatches as 00BBGGRR values: 0-5 the key colours (Form Area, Flat Area, Buttons,
// Display, Text, Glow-Text), 6-9 the skin colours, 10-18 custom colours, 19-23 gel colours.
inline constexpr int kSwatchCount = 24;
using SwatchTable = std::array<uint32_t, kSwatchCount>;

// Slots in use: fill 0-3 (key colours), 7 (custom fill); text 4, 5 (key colours), 6 (custom text).
inline constexpr int kSlotFormArea = 0;
inline constexpr int kSlotFlatArea = 1;
inline constexpr int kSlotButtons = 2;
inline constexpr int kSlotDisplay = 3;
inline constexpr int kSlotText = 4;
inline constexpr int kSlotGlowText = 5;
inline constexpr int kSlotCustomText = 6;
inline constexpr int kSlotCustomFill = 7;
// A border colour flag of 0 takes this swatch; 1 is black.
inline constexpr int kBorderSwatch = 12;

// The swatch a one-digit slot names: slot k is swatch k up to 5, swatch k + 4 from 6 on.
int swatchOfSlot(int slot);
// A 00BBGGRR value as an opaque QRgb (the pixel value of a Format_RGB32 image).
QRgb rgbOfSwatch(uint32_t bgr);
QRgb slotColor(const SwatchTable& swatches, int slot);

// imgObject: the hit box; its geometry is the object's geometry.
struct ImgObject {
    double left = 0;  // may be negative and may hold fractions until laid out
    double top = 0;
    double width = 0;
    double height = 0;
    int textSlot = 0;      // Tag: the text ColorSlot
    bool deleted = false;  // Tag "DEL"
    int appearance = 1;    // border colour flag: 1 black, 0 swatch 12
    bool visible = false;  // laid out and live
};

// shpFill: the fill, drawn at the hit box's rectangle.
struct ShpFill {
    int shape = raster::BoxRoundedRectangle;
    int backStyle = 1;            // 1 filled, 0 not filled
    int borderStyle = raster::LineSolid;  // outline in the fill colour; not stored in the object line
    int fillSlot = kSlotFormArea;   // Tag
};

// shpBorder: the outline over the fill, never filled. Its Tag, the save-order key, is always the
// object's index, so the index stands for it.
struct ShpBorder {
    int shape = raster::BoxRoundedRectangle;
    int borderStyle = raster::LineSolid;
};

// lblText: the caption and its laid-out place.
struct LblText {
    QString caption;  // never holds a double quote (sanitizeCaption)
    QString fontName = QStringLiteral("Arial");
    double fontSize = 8.25;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    int alignment = AlignLeft;
    int margin = 6;  // Tag: text margin in pixels
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct TemplateObject {
    ImgObject imgObject;
    ShpFill shpFill;
    ShpBorder shpBorder;
    LblText lblText;

    // Shown and not deleted: drawn, written to a file, exported.
    bool isLive() const { return imgObject.visible && !imgObject.deleted; }
    QRgb fillColor(const SwatchTable& swatches) const { return slotColor(swatches, shpFill.fillSlot); }
    QRgb textColor(const SwatchTable& swatches) const { return slotColor(swatches, imgObject.textSlot); }
    QRgb borderColor(const SwatchTable& swatches) const;
};

// The prototype as the window creates it, before a template file sets it.
TemplateObject designPrototype();

// Text fit for a caption: a double quote becomes a single quote (the object line has no escape
// for it) and a line break becomes a space (it would end the object line in a file).
QString sanitizeCaption(const QString& text);

}  // namespace documents
