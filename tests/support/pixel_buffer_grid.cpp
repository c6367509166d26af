/*
 * Converts between ASCII grids and raster::PixelBuffer, whose accessor takes a byte index from 1
 * to 4 and 1-based x and y. A legend colour's low byte goes to byte 1 and its top byte to byte 4.
 * gridOf puts the four bytes back together the same way and looks the result up in the legend.
 */
#include "pixel_buffer_grid.h"

#include <QStringList>
#include <cstring>

namespace testkit {
namespace {

// Rebuilds the 32-bit legend value from byte 4 (top) down to byte 1 (bottom), the reverse of the
// split in bufferFromGrid.
uint32_t fourBytes(const raster::PixelBuffer& buffer, int x, int y) {
    return uint32_t(buffer(4, x, y)) << 24 | uint32_t(buffer(3, x, y)) << 16 | uint32_t(buffer(2, x, y)) << 8 |
           buffer(1, x, y);
}

}  // namespace

raster::PixelBuffer bufferFromGrid(std::initializer_list<const char*> rows, const Legend& legend) {
    const int h = int(rows.size());
    // The first row sets the width; an empty list gives a 0 by 0 buffer.
    const int w = h ? int(std::strlen(*rows.begin())) : 0;
    raster::PixelBuffer buffer(w, h);
    int y = 1;
    for (const char* row : rows) {
        EXPECT_EQ(int(std::strlen(row)), w) << "grid row " << y - 1 << " has another length";
        // A short row ends at its terminator, so the loop never reads past it.
        for (int x = 1; x <= w && row[x - 1]; ++x) {
            const auto it = legend.find(row[x - 1]);
            if (it == legend.end()) {
                ADD_FAILURE() << "grid character '" << row[x - 1] << "' is not in the legend";
                continue;
            }
            buffer(1, x, y) = uint8_t(it->second);
            buffer(2, x, y) = uint8_t(it->second >> 8);
            buffer(3, x, y) = uint8_t(it->second >> 16);
            buffer(4, x, y) = uint8_t(it->second >> 24);
        }
        ++y;
    }
    return buffer;
}

QString gridOf(const raster::PixelBuffer& buffer, const Legend& legend, QChar unknown) {
    QStringList rows;
    for (int y = 1; y <= buffer.height(); ++y) {
        QString row;
        for (int x = 1; x <= buffer.width(); ++x) {
            QChar c = unknown;
            for (const auto& [ch, colour] : legend)
                if (colour == fourBytes(buffer, x, y)) {
                    c = QLatin1Char(ch);
                    break;
                }
            row += c;
        }
        rows << row;
    }
    return rows.join(QLatin1Char('\n'));
}

}  // namespace testkit
