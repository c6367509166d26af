#pragma once
// What a picture file's own bytes say before any decoder reads them: whether the file can hold
// what its headers declare, and the size of the picture a decoder would make of it.
#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <functional>

namespace platform {

struct PictureHead {
    // False for a file that no real file of its format looks like: one that cannot hold what its
    // headers declare, whose picture would be out of proportion to it.
    bool whole = true;
    // The decoder built into Qt for a bitmap or a PNG file; empty for any other file.
    QByteArray format;
    // The size of the picture the decoder makes, when the headers tell it; invalid otherwise.
    QSize size;
    // A bitmap of run-length data, which may pass pixels by: the decoder leaves them unwritten.
    bool runLength = false;
};

// Reads the structure of the file open in `in` from its first byte (and leaves `in` anywhere),
// each head as its decoder reads it.
// A bitmap holds its file header, the whole info header it declares (of a size the decoder
// reads as declared, pixels of a kind it reads), its palette, every row of plain pixels after
// it, and run-length data that reaches its last row, ends inside no run and, for a picture of
// over 1,048,576 pixels, has the decoder write a sixteenth of it at least (a pixel written again
// counts once; where only a count of every pixel tells, the picture is one the toolkit's memory
// bound lets the decoder make). A PNG file's chunks fit the file, with compressed data enough for its rows. A GIF
// holds its screen and colour table, and its frames cover the screen, each with data enough to
// fill it held in blocks that end inside the file. A JPEG's scan data runs to its end marker,
// long enough for the blocks it declares. Portable bitmaps, X bitmaps and X pixmaps have heads
// their decoders can read and hold data for every pixel those declare. Any other file is whole
// as far as this can tell.
PictureHead readPictureHead(QIODevice& in);

// The pixels the decoder writes as it reads the run-length bitmap open in `in`, in the order it
// writes them: write(row, column, count) for each span of a row, row 0 the top of the picture.
// A pixel may be written more than once. Nothing for any other file.
void forEachRunLengthWrite(QIODevice& in, const std::function<void(int row, int column, int count)>& write);

}  // namespace platform
