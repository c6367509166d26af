/*
 * Checks fittingFont and textsFit. Each TextRoom pairs a text with the width and height it must
 * fit in. textsFit reports whether a font fits every room, and fittingFont keeps the base font if
 * it fits, or shrinks it until it does or a smallest pixel size is reached.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "designer/shell/palettes/palette_text_fit.h"

using namespace tintforge;

TEST(PaletteTextFit, KeepsTheFontWhenEverythingFits) {
    QFont base;
    base.setPixelSize(12);
    const std::vector<TextRoom> rooms{{"Edge", 200, 0}};
    EXPECT_EQ(fittingFont(base, rooms), base);
}

TEST(PaletteTextFit, ShrinksUntilTheWidestTextFits) {
    QFont base;
    base.setPixelSize(14);
    const QString title = QStringLiteral(" Illumination Angle");
    // The room is two thirds of the title's width at the base size, so the base font must fail and
    // some smaller size pass.
    const int room = QFontMetrics(base).horizontalAdvance(title) * 2 / 3;
    // The last argument is the smallest pixel size allowed; the search stops there even when
    // nothing fits, as the final test shows.
    const QFont fitted = fittingFont(base, {{title, room, 0}, {"Form Height", 70, 14}}, 6);
    EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(title), room);
    EXPECT_LE(QFontMetrics(fitted).height(), 14);
    EXPECT_TRUE(textsFit(fitted, {{title, room, 0}}));
    EXPECT_FALSE(textsFit(base, {{title, room, 0}}));
}

TEST(PaletteTextFit, AccessKeyMarksTakeNoRoom) {
    QFont base;
    base.setPixelSize(12);
    // Measured without the & so the check shows the access-key mark adds no width.
    const int width = QFontMetrics(base).horizontalAdvance(QStringLiteral("Import Texture"));
    EXPECT_TRUE(textsFit(base, {{"&Import Texture", width, 0}}));
}

TEST(PaletteTextFit, StopsAtTheSmallestSize) {
    QFont base;
    base.setPixelSize(12);
    EXPECT_EQ(QFontInfo(fittingFont(base, {{"A text far too long for its room", 5, 0}}, 9)).pixelSize(), 9);
}
