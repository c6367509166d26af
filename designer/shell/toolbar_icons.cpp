/*
 * Paints each toolbar picture, chosen by its index, with QPainter onto a 16 by 16 transparent
 * image. toolbarIcon makes and clears the image, refuses indices outside 1 to kToolbarIconCount,
 * and hands an antialiased painter to draw. draw's switch paints one picture per index, either
 * inline or through shared shape helpers. Most outlines use a one-pixel pen on half-pixel
 * coordinates (x.5), so that with antialiasing a line covers one whole pixel instead of blurring
 * over two. Each helper sets the pen and brush its shapes use before drawing, so a picture does
 * not depend on what an earlier step left in the painter.
 */
#include "toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tintforge {
namespace {

// kInk outlines nearly every shape and kPaper fills sheets and light areas; the other colours are
// fills and accents shared by several pictures.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kGrey(150, 150, 150);
const QColor kLightGrey(205, 205, 205);
const QColor kYellow(245, 200, 40);
const QColor kGreen(40, 160, 60);
const QColor kBlue(50, 100, 210);
const QColor kRed(210, 40, 40);
const QColor kFolder(230, 180, 70);

// A sheet of paper whose top-right corner is cut 3 pixels along each edge; the outline follows the
// cut, and the two lines after it draw the folded flap. Pictures 1, 8 and 27 use it with different
// rectangles.
void page(QPainter& p, const QRectF& r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPath(path);
    // From the cut's start on the top edge, the lines go down 3 pixels and then right to the edge,
    // closing the small fold triangle against the outline's diagonal.
    p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
    p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

// An open folder: a darker back behind a slanted front flap, a green arrow rising to the upper
// right, and a 5-pixel badge at the lower right. The badge is a circle when settings is true
// (picture 3), or otherwise a square crossed by one line (picture 2).
void openFolder(QPainter& p, const QColor& badge, bool settings) {
    p.setPen(kInk);
    p.setBrush(kFolder.darker(115));
    p.drawRect(QRectF(0.5, 5.5, 11, 9));
    p.setBrush(kFolder);
    p.drawPolygon(QPolygonF{{0.5, 14.5}, {3.5, 8.5}, {14.5, 8.5}, {11.5, 14.5}});
    // Green arrow out of the folder.
    p.setPen(QPen(kGreen, 2));
    // The shaft uses a 2-pixel pen; the head is then a filled triangle with no pen, so it has no
    // outline and its tip stays sharp.
    p.drawLine(QPointF(7, 6), QPointF(10, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF{{8.5, 1}, {13, 1}, {12.5, 5.5}});
    // Badge.
    p.setPen(kInk);
    p.setBrush(badge);
    if (settings) {
        p.drawEllipse(QRectF(10.5, 10.5, 5, 5));
    } else {
        p.drawRect(QRectF(10.5, 10.5, 5, 5));
        p.drawLine(QPointF(11, 12.5), QPointF(15, 12.5));
    }
}

// A diskette with a dark blue body, a grey shutter with a black slot, and a label area at the
// bottom. With label true the area is yellow with two writing lines (picture 5); with label false
// it is white and bare (picture 4).
void diskette(QPainter& p, bool label) {
    p.setPen(kInk);
    p.setBrush(QColor(60, 70, 140));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(kLightGrey);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(kInk);
    p.drawRect(QRectF(9, 2.5, 1.5, 3));
    p.setBrush(label ? kYellow : kPaper);
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    if (label) {
        p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
        p.drawLine(QPointF(5, 12.5), QPointF(10, 12.5));
    }
}

// Kind 0 gives a plain rectangle and 1 a rectangle with a 3.5-pixel corner radius. Any other value
// gives an octagon whose corners are cut by 30% of the width: for the 13-pixel squares used here c
// is 3.9, leaving straight edges of 5.2 pixels.
void squareShape(QPainter& p, const QRectF& r, const QColor& fill, int kind) {
    p.setPen(kInk);
    p.setBrush(fill);
    switch (kind) {
    case 0: p.drawRect(r); break;
    case 1: p.drawRoundedRect(r, 3.5, 3.5); break;
    default: {
        const double c = r.width() * 0.3;
        p.drawPolygon(QPolygonF{{r.left() + c, r.top()},
                                {r.right() - c, r.top()},
                                {r.right(), r.top() + c},
                                {r.right(), r.bottom() - c},
                                {r.right() - c, r.bottom()},
                                {r.left() + c, r.bottom()},
                                {r.left(), r.bottom() - c},
                                {r.left(), r.top() + c}});
    }
    }
}

// A 4 by 4 chequerboard over r, where a cell is dark when its column plus row is odd, so the
// top-left cell is white. One outline goes around the whole square afterwards; for stack's 9-pixel
// squares each cell is 2.25 pixels.
void chequered(QPainter& p, const QRectF& r) {
    // Cells are filled with no pen so that no lines show between them; the border comes after,
    // with no brush, so it does not cover the cells.
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            p.setBrush((x + y) % 2 ? kInk : kPaper);
            p.drawRect(QRectF(r.left() + x * r.width() / 4, r.top() + y * r.height() / 4, r.width() / 4, r.height() / 4));
        }
    p.setPen(kInk);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

// Two overlapping squares; the chequered one on top or below, far apart or one step.
void stack(QPainter& p, bool chequerOnTop, bool oneStep) {
    // Both squares are 9 pixels. The front one is offset 6 pixels diagonally for the far-apart
    // pictures (45 and 46) and 4 pixels for the one-step pictures (55 and 56).
    const QRectF back(0.5, 0.5, 9, 9);
    const QRectF front(oneStep ? 4.5 : 6.5, oneStep ? 4.5 : 6.5, 9, 9);
    auto plain = [&](const QRectF& r) {
        p.setPen(kInk);
        p.setBrush(kBlue.lighter(150));
        p.drawRect(r);
    };
    // Whichever square is painted second covers the overlap, so the order of these calls decides
    // which one lies on top.
    if (chequerOnTop) {
        plain(back);
        chequered(p, front);
    } else {
        chequered(p, back);
        plain(front);
    }
    // The one-step pictures add a green arrow at x 13.5 running from y 3 to 13. Its head is at y
    // 3, with head lines from y 5, when the chequered square is on top, and at y 13, with head
    // lines from y 11, otherwise.
    if (oneStep) {
        p.setPen(QPen(kGreen, 1.5));
        const double y = chequerOnTop ? 3 : 13;
        p.drawLine(QPointF(13.5, 3), QPointF(13.5, 13));
        p.drawLine(QPointF(11.5, chequerOnTop ? 5 : 11), QPointF(13.5, y));
        p.drawLine(QPointF(15.5, chequerOnTop ? 5 : 11), QPointF(13.5, y));
    }
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline, const QColor& colour = kInk) {
    QFont f;
    f.setPixelSize(14);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setFamily(QStringLiteral("serif"));
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(0, -1, 16, 17), Qt::AlignCenter, text);
}

// Five horizontal lines of widths 12, 8, 12, 6 and 10, at y 2.5, 5.25, 8, 10.75 and 13.5. Left
// alignment starts each line at x 2. Centred starts at 8 minus half the width, so width 8 runs
// from 4 to 12. Right ends each line at x 14, so width 6 runs from 8 to 14. The alignment is
// compared for equality, so any other value, combined flags included, is drawn left-aligned.
void textLines(QPainter& p, Qt::Alignment align) {
    p.setPen(kInk);
    const int widths[] = {12, 8, 12, 6, 10};
    for (int i = 0; i < 5; ++i) {
        const int w = widths[i];
        const double y = 2.5 + i * 2.75;
        double x = 2;
        if (align == Qt::AlignHCenter) x = 8 - w / 2.0;
        if (align == Qt::AlignRight) x = 14 - w;
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
}

// Four 6-pixel tiles, coloured from tiles in order, left to right and then top to bottom. i % 2
// picks the column and i / 2 the row, with tiles 7 pixels apart, so tile 3 sits at 8.5, 8.5. With
// texture, each tile gets two short streaks in a darker shade of its own colour.
void grid2x2(QPainter& p, const std::array<QColor, 4>& tiles, bool texture) {
    for (int i = 0; i < 4; ++i) {
        const QRectF r(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6);
        p.setPen(kInk);
        p.setBrush(tiles[static_cast<std::size_t>(i)]);
        p.drawRect(r);
        if (texture) {
            p.setPen(tiles[static_cast<std::size_t>(i)].darker(140));
            p.drawLine(r.topLeft() + QPointF(1, 2), r.topRight() + QPointF(-1, 3));
            p.drawLine(r.topLeft() + QPointF(1, 4), r.topRight() + QPointF(-2, 4));
        }
    }
}

// A rounded button face with a vertical gradient from y 3 to 13. A raised face runs from a lighter
// shade at the top to a darker one at the bottom; sunken reverses this so the face looks pressed
// in. Pictures 19 to 21 use it, and only 21 is sunken.
void button(QPainter& p, const QColor& face, bool sunken) {
    QLinearGradient g(0, 3, 0, 13);
    g.setColorAt(0, sunken ? face.darker(160) : face.lighter(140));
    g.setColorAt(1, sunken ? face.lighter(110) : face.darker(140));
    p.setPen(kInk);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3, 3);
}

// A square hatched diagonally every 3 pixels, each line running up to the right and shifted
// sideways by k. Weathered uses browns and adds two near-vertical dark streaks (picture 24); the
// plain version is light grey (picture 23).
void hatched(QPainter& p, bool weathered) {
    p.setPen(kInk);
    p.setBrush(weathered ? QColor(110, 100, 90) : kLightGrey);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(weathered ? QColor(60, 50, 40) : kGrey);
    for (int k = -12; k < 14; k += 3) p.drawLine(QPointF(2 + k, 14), QPointF(14 + k, 2));
    if (weathered) {
        p.setPen(QColor(40, 30, 20));
        p.drawLine(QPointF(4, 2), QPointF(5, 14));
        p.drawLine(QPointF(10, 2), QPointF(11, 14));
    }
}

// One case per picture index; the indices without a case (25, 39 and 50) fall to default and leave
// the picture transparent.
void draw(QPainter& p, int index) {
    switch (index) {
    case 1: page(p, QRectF(2.5, 0.5, 11, 15)); break;
    case 2: openFolder(p, kPaper, false); break;
    case 3: openFolder(p, kBlue.lighter(140), true); break;
    case 4: diskette(p, false); break;
    case 5: diskette(p, true); break;
    // Print's picture (6 in the standard table): a sheet above, a body with a green light, and a
    // sheet coming out below.
    case 6:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 0.5, 7, 5));
        p.setBrush(kGrey);
        p.drawRect(QRectF(0.5, 5.5, 15, 6));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3.5, 10.5, 9, 5));
        p.setPen(kGreen);
        p.drawPoint(QPointF(13, 7.5));
        break;
    // Cut's picture: two crossing blades over two unfilled red rings.
    case 7:
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(4, 1), QPointF(10, 10));
        p.drawLine(QPointF(12, 1), QPointF(6, 10));
        p.setPen(QPen(kRed, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1.5, 10, 5, 5));
        p.drawEllipse(QRectF(9.5, 10, 5, 5));
        break;
    // Copy's picture: two sheets, the second drawn later so it lies over the first.
    case 8:
        page(p, QRectF(0.5, 0.5, 9, 11));
        page(p, QRectF(5.5, 4.5, 9, 11));
        break;
    // Paste's picture: a brown board, a white sheet on it and a grey clip at the top.
    case 9:
        p.setPen(kInk);
        p.setBrush(QColor(170, 120, 60));
        p.drawRect(QRectF(1.5, 2.5, 12, 13));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3.5, 4.5, 8, 9));
        p.setBrush(kGrey);
        p.drawRect(QRectF(5.5, 0.5, 4, 3));
        break;
    // Undo (10) and Redo (11) share one curve mirrored about x 8, with each x of the left version
    // replaced by 16 minus it (4 and 12, 16 and 0, 11 and 5). The filled arrowhead sits at the
    // curve's start, on the left or the right edge.
    case 10:
    case 11: {
        const bool left = index == 10;
        QPainterPath arc;
        arc.moveTo(left ? 4 : 12, 6);
        arc.cubicTo(left ? 8 : 8, 1, left ? 16 : 0, 5, left ? 11 : 5, 13);
        p.setPen(QPen(kBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPolygon(left ? QPolygonF{{0, 6}, {7, 2}, {6, 9}} : QPolygonF{{16, 6}, {9, 2}, {10, 9}});
        break;
    }
    case 12:
        p.setPen(kGreen.darker(140));
        p.setBrush(kGreen);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF{{5, 4}, {12, 8}, {5, 12}});
        break;
    // Pictures 13 to 18 are the SkinAll entries' pictures, entry + 12 in dropDownEntryImage.
    // Picture 13 is entry 1 (Complete Skin): a window with a title bar and two panels.
    case 13:
        p.setPen(kInk);
        p.setBrush(kGrey);
        p.drawRect(QRectF(0.5, 1.5, 15, 13));
        p.setBrush(kBlue);
        p.drawRect(QRectF(0.5, 1.5, 15, 3));
        p.setBrush(kYellow);
        p.drawRect(QRectF(2.5, 6.5, 7, 6));
        p.setBrush(kGreen);
        p.drawRect(QRectF(11.5, 6.5, 2, 6));
        break;
    // drawArc takes angles in sixteenths of a degree. This arc starts at 90 degrees (straight up)
    // and sweeps 90 degrees counter-clockwise, drawing the upper-left quarter of a circle of
    // radius 10 centred at 13, 13; the rest of its rectangle lies outside the picture.
    case 14:
        p.setPen(QPen(kYellow.darker(130), 3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 3, 20, 20), 90 * 16, 90 * 16);
        break;
    // SkinAll entry 3 (Form Area): a grey square with a white outline around a lighter inner
    // square.
    case 15:
        p.setPen(kPaper);
        p.setBrush(kGrey);
        p.drawRect(QRectF(0.5, 0.5, 15, 15));
        p.setPen(kInk);
        p.setBrush(kLightGrey);
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    // SkinAll entry 4 (Display): a square with a diagonal yellow gradient, light at the top left
    // and dark at the bottom right.
    case 16: {
        QLinearGradient g(0, 0, 16, 16);
        g.setColorAt(0, kYellow.lighter(130));
        g.setColorAt(1, kYellow.darker(150));
        p.setPen(kInk);
        p.setBrush(g);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        break;
    }
    // A plain blue square, shared by SkinAll entry 5 (Flat Area, 5 + 12) and SkinBtn entry 8
    // (Blank Flats, 8 + 14).
    case 17:
    case 22:
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        break;
    case 18: letter(p, QStringLiteral("T"), true, false, false, kBlue.darker(130)); break;
    // SkinBtn entries 5 to 7 (Up Position, Active Buttons, Mouse Down) map to pictures 19 to 21.
    case 19: button(p, kYellow, false); break;
    case 20: button(p, QColor(60, 220, 80), false); break;
    case 21: button(p, QColor(70, 70, 70), true); break;
    // SkinTex entries 1 and 2 (Texture and Texture Weathering) map to pictures 23 and 24.
    case 23: hatched(p, false); break;
    case 24: hatched(p, true); break;
    // TextDown's picture: a small bold "ab" in the top-left corner and a red arrow pointing down
    // and right.
    case 26: {
        QFont f;
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, 12, 9), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("ab"));
        p.setPen(QPen(kRed, 1.5));
        p.drawLine(QPointF(6, 8), QPointF(13, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF{{15, 16}, {9, 15}, {14, 10}});
        break;
    }
    case 27:
        page(p, QRectF(1.5, 0.5, 11, 14));
        p.setPen(kInk);
        p.setBrush(kYellow);
        p.drawRect(QRectF(3.5, 3.5, 7, 4));
        p.setBrush(kPaper);
        p.drawRect(QRectF(8.5, 9.5, 7, 6));
        p.setPen(QPen(kBlue, 1.5));
        p.drawLine(QPointF(10, 14), QPointF(14, 11));
        p.drawLine(QPointF(14, 11), QPointF(12, 11));
        p.drawLine(QPointF(14, 11), QPointF(14, 13));
        break;
    case 28:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kLightGrey);
        p.drawPolygon(QPolygonF{{1, 15}, {1, 13}, {8, 6}, {10, 8}, {3, 15}});
        p.setBrush(kInk);
        p.drawEllipse(QRectF(9, 1, 6, 6));
        p.drawPolygon(QPolygonF{{7, 7}, {9, 5}, {11, 7}, {9, 9}});
        break;
    case 29:
        p.setPen(kInk);
        p.setBrush(kYellow);
        p.drawPolygon(QPolygonF{{3, 11}, {12, 2}, {14, 4}, {5, 13}});
        p.setBrush(QColor(240, 210, 170));
        p.drawPolygon(QPolygonF{{3, 11}, {5, 13}, {1, 15}});
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF{{12, 2}, {13, 1}, {15, 3}, {14, 4}});
        break;
    case 30:
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
        break;
    case 31:
        p.setPen(kInk);
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF{{4, 0.5}, {7.5, 7}, {0.5, 7}});
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(8.5, 1.5, 6.5, 6.5));
        p.setBrush(kGreen);
        p.drawRect(QRectF(4.5, 9.5, 7, 6));
        break;
    // SnapToGrid's picture: 16 single dots at 2, 6, 10 and 14 in each direction.
    case 32:
        p.setPen(kInk);
        for (int y = 2; y < 16; y += 4)
            for (int x = 2; x < 16; x += 4) p.drawPoint(x, y);
        break;
    // ShowGrid's picture: four grey lines each way, at 1, 5, 9 and 13.
    case 33:
        p.setPen(kGrey.darker(130));
        for (int k = 1; k < 16; k += 4) {
            p.drawLine(k, 0, k, 15);
            p.drawLine(0, k, 15, k);
        }
        break;
    // Pictures 34 to 36 are Rectangle, Ellipse and Rounded Rectangle in the drawing table; the
    // kinds passed are 0, 2 and 1, so picture 35 is the octagon.
    case 34: squareShape(p, QRectF(1.5, 1.5, 13, 13), kGrey, 0); break;
    case 35: squareShape(p, QRectF(1.5, 1.5, 13, 13), kGrey, 2); break;
    case 36: squareShape(p, QRectF(1.5, 1.5, 13, 13), kGrey, 1); break;
    // DrawBorder's picture is a 2-pixel outline with no fill; the next one (38, DrawFill) is a
    // grey square with no outline.
    case 37:
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 12, 12));
        break;
    case 38:
        p.setPen(Qt::NoPen);
        p.setBrush(kGrey);
        p.drawRect(QRectF(1, 1, 14, 14));
        break;
    case 40: textLines(p, Qt::AlignLeft); break;
    case 41: textLines(p, Qt::AlignHCenter); break;
    case 42: textLines(p, Qt::AlignRight); break;
    case 43:
        p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
        break;
    case 44:
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF{{3.5, 0.5}, {3.5, 13}, {6.5, 10}, {9, 15}, {11, 14}, {8.5, 9}, {12.5, 9}});
        break;
    // Bring to Front and Send to Back; 55 and 56 below are the one-step versions with an arrow.
    case 45: stack(p, true, false); break;
    case 46: stack(p, false, false); break;
    case 47: letter(p, QStringLiteral("B"), true, false, false); break;
    case 48: letter(p, QStringLiteral("I"), false, true, false); break;
    case 49: letter(p, QStringLiteral("U"), false, false, true); break;
    case 51:
        p.setPen(kInk);
        p.setBrush(QColor(120, 170, 230));
        p.drawRect(QRectF(0.5, 1.5, 15, 13));
        p.setBrush(QColor(80, 150, 70));
        p.drawPolygon(QPolygonF{{1, 14}, {6, 7}, {10, 14}});
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawRect(QRectF(7, 2, 2, 12));
        break;
    // EFXBrowse's and TexBrowse's pictures: four coloured tiles, the texture one with streaks.
    case 52: grid2x2(p, {kGrey, kBlue.lighter(130), QColor(190, 140, 90), kGreen.lighter(130)}, false); break;
    case 53: grid2x2(p, {kLightGrey, QColor(170, 140, 100), QColor(120, 120, 140), QColor(150, 170, 130)}, true); break;
    case 54: {
        QRadialGradient g(8, 8, 8);
        g.setColorAt(0, kPaper);
        g.setColorAt(0.6, QColor(190, 200, 230));
        g.setColorAt(1, QColor(230, 200, 240));
        p.setPen(kGrey.darker(120));
        p.setBrush(g);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(6, 6, 4, 4));
        break;
    }
    case 55: stack(p, true, true); break;
    case 56: stack(p, false, true); break;
    // TemplateBrowse's picture: four white tiles, each with a 2-pixel blue square placed 1.5
    // pixels inside its top-left corner; the offsets 3 + column * 7 follow grid2x2's 1.5 + column
    // * 7.
    case 57: grid2x2(p, {kPaper, kPaper, kPaper, kPaper}, false);
        p.setPen(kBlue);
        for (int i = 0; i < 4; ++i) p.drawRect(QRectF(3 + (i % 2) * 7, 3 + (i / 2) * 7, 2, 2));
        break;
    default: break;
    }
}

}  // namespace

// The image is filled with transparent before the range check, so a rejected index still gives a
// full-size transparent picture rather than a null one.
QImage toolbarIcon(int index) {
    QImage image(kToolbarIconSize, kToolbarIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (index < 1 || index > kToolbarIconCount) return image;
    QPainter p(&image);
    // Antialiasing is what turns the half-pixel outlines and the fractional curves and polygon
    // edges into smooth pixels.
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, index);
    return image;
}

}  // namespace tintforge
