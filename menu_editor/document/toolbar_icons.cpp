// The toolbar's icon art, drawn in code: one 16 x 16 cell per button on a key colour.
#include <QPainter>
#include <QPolygon>

#include "toolbar_rules.h"

namespace menuloom {

namespace {

// None of these colours equals the magenta key that every cell starts from.
const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kBlue(0, 0, 160);
const QColor kYellow(240, 200, 0);
const QColor kRed(200, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kGreen(0, 128, 0);

void page(QPainter& p, int x, int y, int w, int h) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    // An outlined w x h rectangle covers one more pixel each way, so w - 1 and h - 1 keep the page
    // exactly w by h pixels.
    p.drawRect(x, y, w - 1, h - 1);
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(12);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Antialiasing is off so the glyph's edges are not blended with the key colour.
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(kInk);
    // The letter sits in the top 14 rows, which leaves the foot of the cell clear for the colour
    // bar on the cells that carry one.
    p.drawText(QRect(0, 0, 16, 14), Qt::AlignCenter, text);
}

void textLines(QPainter& p, int align) {
    p.setPen(kInk);
    const int widths[5] = {12, 8, 12, 8, 12};
    for (int k = 0; k < 5; ++k) {
        const int w = widths[k];
        // Align 0 starts at x 2, align 2 ends at x 13, and anything else centres on x 8. An
        // 8-pixel line spans 2..9, 6..13 or 4..11 respectively.
        const int x = align == 0 ? 2 : align == 2 ? 14 - w : 8 - w / 2;
        p.drawLine(x, 3 + 2 * k, x + w - 1, 3 + 2 * k);
    }
}

void arrow(QPainter& p, bool left) {
    p.setPen(QPen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. Both arcs cover the top half of the 10 x 9 box,
    // counter-clockwise for undo and clockwise for redo.
    p.drawArc(QRect(3, 4, 10, 9), left ? 0 : 180 * 16, left ? 180 * 16 : -180 * 16);
    p.setPen(kBlue);
    p.setBrush(kBlue);
    const int x = left ? 3 : 12;
    // The downward head sits at the arc's left end for undo and at its right end for redo.
    p.drawPolygon(QPolygon({QPoint(x - 3, 8), QPoint(x + 3, 8), QPoint(x, 12)}));
}

// A cell without a case, such as 14, stays the key colour throughout.
void drawIcon(QPainter& p, int cell) {
    switch (cell) {
    case 0:  // new menu
        page(p, 3, 1, 10, 14);
        p.drawLine(5, 5, 10, 5);
        break;
    case 1:  // open
        p.setPen(kInk);
        p.setBrush(kYellow);
        p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(6, 4), QPoint(7, 6), QPoint(14, 6), QPoint(14, 13), QPoint(1, 13)}));
        break;
    case 2:  // save
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawRect(2, 2, 11, 11);
        p.setBrush(kPaper);
        p.drawRect(4, 2, 7, 4);
        p.drawRect(5, 9, 5, 4);
        break;
    case 3:  // cut
        p.setPen(kInk);
        p.drawLine(4, 1, 10, 10);
        p.drawLine(11, 1, 5, 10);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(2, 10, 4, 4);
        p.drawEllipse(9, 10, 4, 4);
        break;
    case 4:  // copy
        page(p, 1, 1, 9, 11);
        page(p, 6, 4, 9, 11);
        break;
    case 5:  // paste
        p.setPen(kInk);
        p.setBrush(QColor(160, 100, 40));
        p.drawRect(2, 2, 10, 12);
        page(p, 7, 6, 8, 9);
        break;
    case 6: arrow(p, true); break;    // undo
    case 7: arrow(p, false); break;   // redo
    case 8:  // add button
        p.setPen(kInk);
        p.setBrush(kGrey);
        p.drawRect(1, 5, 10, 6);
        p.setPen(QPen(kGreen, 2));
        p.drawLine(12, 2, 12, 8);
        p.drawLine(9, 5, 15, 5);
        break;
    case 9:  // button properties
        p.setPen(kInk);
        p.setBrush(kGrey);
        p.drawRect(1, 3, 13, 7);
        p.setBrush(kPaper);
        p.drawRect(6, 9, 8, 6);
        p.drawLine(8, 11, 12, 11);
        p.drawLine(8, 13, 12, 13);
        break;
    case 10:  // delete button
        p.setPen(kInk);
        p.setBrush(kGrey);
        p.drawRect(1, 5, 10, 6);
        p.setPen(QPen(kRed, 2));
        p.drawLine(9, 2, 14, 7);
        p.drawLine(14, 2, 9, 7);
        break;
    case 11:  // guides
        p.setPen(QPen(kBlue, 1, Qt::DotLine));
        // Dotted lines run across and down at 3, 8 and 13.
        for (int k = 3; k < 16; k += 5) {
            p.drawLine(k, 0, k, 15);
            p.drawLine(0, k, 15, k);
        }
        break;
    case 12:  // flash
        p.setPen(kInk);
        p.setBrush(kYellow);
        p.drawPolygon(QPolygon({QPoint(9, 0), QPoint(3, 9), QPoint(7, 9), QPoint(5, 15), QPoint(12, 6), QPoint(8, 6)}));
        break;
    case 13:  // autoseek
        p.setPen(kRed);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(2, 2, 11, 11);
        p.drawEllipse(5, 5, 5, 5);
        p.drawLine(7, 0, 7, 15);
        p.drawLine(0, 7, 15, 7);
        break;
    case 15: letter(p, QStringLiteral("A"), true, false, false); break;  // font colour; the bar goes below
    case 16: letter(p, QStringLiteral("B"), true, false, false); break;
    case 17: letter(p, QStringLiteral("I"), false, true, false); break;
    case 18: letter(p, QStringLiteral("U"), false, false, true); break;
    case 19: textLines(p, 0); break;
    case 20: textLines(p, 1); break;
    case 21: textLines(p, 2); break;
    case 22:  // time
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawEllipse(1, 1, 13, 13);
        p.drawLine(7, 7, 7, 3);
        p.drawLine(7, 7, 10, 9);
        break;
    case 23:  // date
        page(p, 1, 2, 14, 12);
        p.setPen(kRed);
        p.drawLine(2, 4, 13, 4);
        p.setPen(kInk);
        // This draws a 4 x 2 grid of dots at x 3, 6, 9 and 12 on rows 7 and 10.
        for (int y = 7; y < 13; y += 3)
            for (int x = 3; x < 13; x += 3) p.drawPoint(x, y);
        break;
    case 24:  // date and time colour; the bar goes below
        p.setPen(kInk);
        p.setBrush(kPaper);
        // The clock face keeps to rows 0 to 10, so the bar below stays clear.
        p.drawEllipse(3, 0, 10, 10);
        p.drawLine(8, 5, 8, 2);
        p.drawLine(8, 5, 10, 6);
        break;
    case 25:  // tab order
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(0, 1, 6, 6);
        p.drawRect(9, 8, 6, 6);
        p.drawLine(6, 4, 12, 4);
        p.drawLine(12, 4, 12, 8);
        break;
    case 26:  // transparency; the bar goes below
        for (int y = 0; y < 12; y += 3)
            for (int x = 1; x < 15; x += 3) p.fillRect(x, y, 3, 3, ((x + y) / 3) % 2 ? kGrey : kPaper);
        break;
    default: break;
    }
}

}  // namespace

// Cell n lands at x = n * kIconCell, and every cell starts magenta. Cell 0's drawing starts at
// (3,1), so pixel (0,0) stays the key that deriveIconStrips reads.
QImage toolIconStrip() {
    QImage strip(kToolCount * kIconCell, kIconCell, QImage::Format_RGB32);
    strip.fill(qRgb(255, 0, 255));
    for (int cell = 0; cell < kToolCount; ++cell) {
        QImage icon(kIconCell, kIconCell, QImage::Format_RGB32);
        // Drawing on a separate cell image clips anything past the cell instead of letting it
        // spill into the next one.
        icon.fill(qRgb(255, 0, 255));
        {
            QPainter p(&icon);
            p.setRenderHint(QPainter::Antialiasing, false);
            drawIcon(p, cell);
        }
        QPainter(&strip).drawImage(cell * kIconCell, 0, icon);
    }
    return strip;
}

}  // namespace menuloom
