#pragma once
// Pixel buffers written as ASCII grids. A legend colour gives red, green and blue as usual and,
// in its top byte, the buffer's fourth byte: qRgb colours stand for a fourth byte of 255.
#include <QString>
#include <initializer_list>

#include "designer/raster/pixel_buffer.h"
#include "pixel_kit.h"

namespace testkit {

// Rows of equal length, top row first. A character missing from the legend fails the test that
// asked for it and leaves its pixel all zero.
raster::PixelBuffer bufferFromGrid(std::initializer_list<const char*> rows, const Legend& legend);

// The buffer as rows joined by '\n'; `unknown` where the four bytes match no legend colour.
QString gridOf(const raster::PixelBuffer& buffer, const Legend& legend, QChar unknown = QLatin1Char('?'));

}  // namespace testkit
