#pragma once
// Grey textures made of many small marks at random places: walkers, scratches, strands of fur
// and stamps of the imported pattern. Marks that reach past an edge paint the edge pixel.
#include "texture_context.h"

namespace textures {

void TexPetriDish(TextureContext& ctx);
void TexOldBone(TextureContext& ctx);
void TexFurCoat(TextureContext& ctx);
void TexPatternDecoupage(TextureContext& ctx);

// Petri Dish: the steps of one walker at density d, (256 - d) * 4 + 1 (none above 256).
int petriSteps(int density);
// One walker from its draws: start column, start row and base grey, then per step the x move,
// the y move and the grey, 3 + 3 * steps draws in all.
void petriWalker(raster::PixelBuffer& texture, const double* draws, int steps);

// Old Bone: one mark from its five draws (place across, place down, scratch length, grey, rim).
void oldBoneMark(raster::PixelBuffer& texture, const double* draws);

// Fur Coat: where the strands go, column of strands after column, from the right edge leftwards.
class FurCoatLayout {
public:
    FurCoatLayout(int density, int width, int height);
    // The first column: its top from one draw.
    void start(double draw);
    // The next strand's start, from the draw for its row and then the one for its column.
    void nextStrand(double rowDraw, double columnDraw);
    // True once the strand lies below the image: the next column starts above it, from a draw.
    bool belowImage() const { return y_ > height_; }
    void nextColumn(double draw);
    bool done() const { return xcol_ < floor_; }
    // A strand starting at (x, y): a diagonal run down to the right, dark to bright, with a
    // short vertical tip; columns left of the image are left out.
    void drawStrand(raster::PixelBuffer& texture, int x, int y) const;

    int x() const { return x_; }
    int y() const { return y_; }
    int columnStart() const { return xcol_; }

private:
    int s_;        // how far a strand may move from the last, and half its run
    float length_; // L = 2s
    int thick_;
    float step_;   // the grey step along the strand
    int height_;
    int ytop_ = 0;
    float floor_;
    int xcol_;
    int x_ = 0;
    int y_ = 0;
};

// Pattern Decoupage: the number of stamps, CInt(H * W / (Pw * Ph) * 100 + 100); 0 for a pattern
// without pixels.
long long decoupageStampCount(int width, int height, int patternWidth, int patternHeight);
// One stamp of the pattern from its three draws (brightness, offset across, offset down). Black
// pattern pixels are left out, and so are the pattern's first column and row.
void decoupageStamp(raster::PixelBuffer& texture, const raster::PixelBuffer& pattern, int density,
                    const double* draws);

}  // namespace textures
