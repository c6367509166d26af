/*
 * Holds the table of all texture styles and finds a style by caption, by old numeric code or by a
 * line of an effects file, then runs the chosen generator. generateTexture prepares the render
 * job, scans the table in kTexDispatchOrder for the first caption equal to the requested text, and
 * either calls the generator directly for Buffer delivery or passes it with its delivery to
 * runOnPicture.
 */
#include "tex_styles.h"

#include <QLocale>
#include <cmath>

#include "column_scan_textures.h"
#include "composed_textures.h"
#include "picture_delivery.h"
#include "stroke_textures.h"
#include "ramp_table_textures.h"
#include "stamp_textures.h"
#include "work_picture_textures.h"
#include "platform/numeric.h"

namespace textures {

namespace {
// One-letter names keep the table rows short: deliveries B, P, W and reseeds N, S.
constexpr Delivery B = Delivery::Buffer;
constexpr Delivery P = Delivery::TexturePicture;
constexpr Delivery W = Delivery::WorkPicture;
constexpr Reseed N = Reseed::No;
constexpr Reseed S = Reseed::OnceAtStart;
}  // namespace

// A style's index in this array is its number for the lookups below; old codes 0 to 27 follow
// table order, skipping Fur Coat, Old Bone and Petri Dish, which have -1.
const std::array<TexStyle, kTexStyleCount> kTexStyleTable = {{
    {"Brushed Steel", 0, "TexBrushedSteel", P, 64, N, &TexBrushedSteel},
    {"Chaos Thread", 1, "TexChaosThread", P, 16, N, &TexChaosThread},
    {"Circular Sander", 2, "TexCircularSander", P, 32, N, &TexCircularSander},
    {"Circles", 3, "TexCircles", P, 64, N, &TexCircles},
    {"Crazy-Pane", 4, "TexCrazyPane", B, 4, N, &TexCrazyPane},
    {"Fabric Weave", 5, "TexFabricWeave", B, 64, N, &TexFabricWeave},
    {"Fur Coat", -1, "TexFurCoat", B, 64, N, &TexFurCoat},
    {"Germ Warfare", 6, "TexGermWarfare", P, 16, N, &TexGermWarfare},
    {"Interference", 7, "TexInterference", B, 64, N, &TexInterference},
    {"Mosaic", 8, "TexMosaic", W, 4, N, &TexMosaic},
    {"Oil Paint", 9, "TexOilPaint", P, 160, N, &TexOilPaint},
    {"Old Bone", -1, "TexOldBone", B, 128, N, &TexOldBone},
    {"Parchment", 10, "TexParchment", P, 64, N, &TexParchment},
    {"Pattern Decoupage...", 11, "TexPatternDecoupage", B, 64, S, &TexPatternDecoupage},
    {"Petri Dish", -1, "TexPetriDish", B, 192, S, &TexPetriDish},
    {"Pinstripe", 12, "TexPinstripe", W, 5, Reseed::BeforeEachLineOfFourthDirection, &TexPinstripe},
    {"Post Modern", 13, "TexPostModern", P, 64, N, &TexPostModern},
    {"Radial Spread", 14, "TexRadialSpread", W, 128, N, &TexRadialSpread},
    {"Random Circles", 15, "TexRandomCircles", P, 16, N, &TexRandomCircles},
    {"Reptile", 16, "TexReptile", W, 72, N, &TexReptile},
    {"Rib-Mixer", 17, "TexRibMixer", B, 64, N, &TexRibMixer},
    {"Ripple Fuse", 18, "TexRippleFuse", B, 17, N, &TexRippleFuse},
    {"Saw Cut", 19, "TexSawCut", P, 8, N, &TexSawCut},
    {"Shade of Grey", 20, "TexShadeOfGrey", B, 196, N, &TexShadeOfGrey},
    {"Speaker Spots", 21, "TexSpeakerSpots", W, 237, N, &TexSpeakerSpots},
    {"Speckle", 22, "TexSpeckle", B, 64, N, &TexSpeckle},
    {"Storm Cloud", 23, "TexStormCloud", B, 144, N, &TexStormCloud},
    {"Throw-Rug", 24, "TexThrowRug", B, 64, N, &TexThrowRug},
    {"Thunderstorm", 25, "TexThunderstorm", P, 64, N, &TexThunderstorm},
    {"Wild West", 26, "TexWildWest", B, 64, N, &TexWildWest},
    {"Wood Grain", 27, "TexWoodGrain", B, 64, S, &TexWoodGrain},
}};

// Each index 0 to 30 once, in table order except 6, 11 and 14 (Fur Coat, Old Bone, Petri Dish, the
// styles without an old code), which come last.
const std::array<int, kTexStyleCount> kTexDispatchOrder = {
    0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    6, 11, 14};

std::optional<int> texStyleIndex(const QString& caption) {
    for (int i = 0; i < kTexStyleCount; ++i)
        if (caption == QLatin1String(kTexStyleTable[std::size_t(i)].caption)) return i;
    return std::nullopt;
}

std::optional<int> texStyleOfOldCode(int code) {
    for (int i = 0; i < kTexStyleCount; ++i)
        if (kTexStyleTable[std::size_t(i)].oldCode == code && code >= 0) return i;
    return std::nullopt;
}

std::optional<int> texStyleOfEffectsLine(const QString& line) {
    bool numeric = false;
    // The C locale accepts only a dot as decimal point; blanks are trimmed for the number test,
    // and text or an infinite value goes to the caption lookup.
    const double value = QLocale::c().toDouble(line.trimmed(), &numeric);
    if (numeric && std::isfinite(value)) {
        // E.g. " 27 " gives 27, Wood Grain at index 30; when roundTo gives no value, the result is
        // no style, not a caption lookup.
        const auto code = platform::roundTo<int32_t>(value);
        return code ? texStyleOfOldCode(*code) : std::nullopt;
    }
    // The untrimmed line is compared, so a caption with blanks around it names no style.
    return texStyleIndex(line);
}

GenerateResult generateTexture(TextureContext& ctx, const QString& doTexStyle) {
    raster::RenderJob& job = ctx.job;
    // The job setup runs before the name is compared, so an unknown style still leaves the Stop
    // caption, preview position and stage set.
    job.view().setButtonCaption(QStringLiteral("&Stop"));
    job.previewY = 3;
    job.previewX = 0;
    job.setStage(kGeneratingTexture);
    job.pumpEvents();
    for (int index : kTexDispatchOrder) {
        const TexStyle& style = kTexStyleTable[std::size_t(index)];
        if (doTexStyle != QLatin1String(style.caption)) continue;
        // Buffer generators write the texture themselves; the picture deliveries run inside
        // runOnPicture.
        if (style.delivery == Delivery::Buffer)
            style.generator(ctx);
        else
            runOnPicture(ctx, style.delivery, style.generator);
        // Generated also when the generator stopped early; the first equal caption in dispatch
        // order wins.
        return GenerateResult::Generated;
    }
    return GenerateResult::NoSuchStyle;
}

}  // namespace textures
