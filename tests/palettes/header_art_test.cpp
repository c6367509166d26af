/*
 * Checks how the palette header art is tinted with the title-bar colour and where its strip and
 * button pieces lie. tintHeaderArt must agree pixel for pixel with tintHeaderPixel.
 */
#include <gtest/gtest.h>

#include "designer/shell/palettes/header_art.h"

using namespace tintforge;

TEST(HeaderArt, GreysBlendFromTheTitleBarColourToWhite) {
    const QColor title(0, 84, 227);
    struct Case {
        QRgb in, out;
    };
    // Each channel moves from the title colour toward 255 by the grey level. For grey 128, green
    // is 84 + 171 × 128 / 255 = 169.8, which rounds to 170, and blue is 227 + 28 × 128 / 255,
    // about 241.
    const Case cases[] = {
        {qRgb(0, 0, 0), qRgb(0, 84, 227)},
        {qRgb(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(128, 128, 128), qRgb(128, 170, 241)},
    };
    QImage art(3, 1, QImage::Format_RGB32);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(tintHeaderPixel(cases[x].in, title), cases[x].out) << x;
        art.setPixel(x, 0, cases[x].in);
    }
    const QImage tinted = tintHeaderArt(art, title);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(tinted.pixel(x, 0), cases[x].out) << x;
}

TEST(HeaderArt, PiecesLieWhereThePainterCopiesThem) {
    const QImage art = headerArt();
    ASSERT_EQ(art.size(), QSize(kHeaderArtWidth, kHeaderArtHeight));
    // The expanded strip is darker than the collapsed one, so tinting gives it more title colour.
    auto grey = [&art](QPoint p) { return qGray(art.pixel(p)); };
    EXPECT_LT(grey(headerStripRect(HeaderLook::Expanded).center()), grey(headerStripRect(HeaderLook::Collapsed).center()));
    // The up and pressed looks differ, and so do expanded and collapsed.
    auto piece = [&art](ButtonLook look) { return art.copy(buttonImageRect(look)); };
    EXPECT_NE(piece(ButtonLook::ExpandedUp), piece(ButtonLook::ExpandedPressed));
    EXPECT_NE(piece(ButtonLook::ExpandedUp), piece(ButtonLook::CollapsedUp));
    EXPECT_NE(piece(ButtonLook::CollapsedUp), piece(ButtonLook::CollapsedPressed));
}
