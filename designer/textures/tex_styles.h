#pragma once
// The 31 texture styles in menu order, their old numeric codes and the dispatch by name.
#include <QString>
#include <array>
#include <optional>

#include "texture_context.h"

namespace textures {

// How a generator hands over its result.
enum class Delivery {
    Buffer,          // writes TexturePixels itself
    TexturePicture,  // draws on the Texture layer's picture, ends with finishTexture
    WorkPicture,     // draws on DocTemp 2, ends with textureFromPicture(0)
};

enum class Reseed {
    No,
    OnceAtStart,
    BeforeEachLineOfFourthDirection,
};

struct TexStyle {
    const char* caption;        // menu caption, DoTexStyle and the effects file's style line
    int oldCode;                // the number an old effects file may give instead; -1 none
    const char* generatorName;  // TexSpeckle, ...
    Delivery delivery;
    int thumbnailDensity;       // Slider1 for the texture browser's thumbnail
    Reseed reseed;
    TextureGenerator generator;
};

inline constexpr int kTexStyleCount = 31;
extern const std::array<TexStyle, kTexStyleCount> kTexStyleTable;

// The order in which GenerateTexture compares DoTexStyle with the captions.
extern const std::array<int, kTexStyleCount> kTexDispatchOrder;

// The style whose caption equals the text exactly (case and blanks count).
std::optional<int> texStyleIndex(const QString& caption);
// The style an old numeric code 0 to 27 names.
std::optional<int> texStyleOfOldCode(int code);
// The style an effects file's style line names: a number is an old code, else a caption.
std::optional<int> texStyleOfEffectsLine(const QString& line);

enum class GenerateResult {
    Generated,     // the generator ran (to its end or to a stop)
    NoSuchStyle,   // DoTexStyle names no style: nothing generated
};

// GenerateTexture: button "&Stop",
// previewY 3, previewX 0, stage "Generating Texture... ", one event pass, then the generator
// of the first caption (in dispatch order) equal to doTexStyle.
GenerateResult generateTexture(TextureContext& ctx, const QString& doTexStyle);

}  // namespace textures
