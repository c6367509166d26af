/*
 * Draws the splash artwork and traces the About box's starburst. traceRay turns two random draws
 * into an angle and a length, walks outward from the centre, and colours each step with
 * rayColourAt. A ray that leaves the 160-pixel square stops there. paintRay then writes those
 * pixels into a target only where a snapshot still shows the background, so the rays pass behind
 * the title and the badge.
 */
#include "splash_art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/numeric.h"

namespace tintforge {

namespace {

constexpr int kSquare = 160;     // rays stay inside columns and rows 1 to 160
constexpr int kFirstStep = 18;   // a ray starts this far out
constexpr int kCentre = 60;      // the ray's origin, 1-based
constexpr RayColour kTip{0, 153, 255};

// Rounds through the platform helper, with the result bounded to plus or minus one million.
int roundToInt(double v) { return platform::roundClamped<int>(v, -1000000, 1000000); }

}  // namespace

QPoint centredOrigin(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

RayColour rayStartColour(double angleDegrees, bool colourMode) {
    // In colour mode the angle picks the quarter; angles of exactly 90, 180 or 270 fail every
    // strict test and get red, as does every angle from 270 up.
    if (!colourMode) return {222, 255, 255};
    if (angleDegrees < 90) return {64, 255, 64};
    if (angleDegrees > 90 && angleDegrees < 180) return {64, 64, 255};
    if (angleDegrees > 180 && angleDegrees < 270) return {255, 255, 64};
    return {255, 64, 64};
}

// A draw of 0.5 gives 0.5 * 32 + 64 = 80 pixels.
int rayLength(double draw) { return roundToInt(draw * 32 + 64); }

RayColour rayColourAt(RayColour start, int t, int length) {
    // Red fades to 0 because the tip's red is 0, and at t = length the colour is exactly the tip.
    // For a start green of 255 with t = 40 and length 80, f = 0.5 and green = 127.5 + 76.5 = 204.
    const double f = static_cast<double>(t) / length;
    return {roundToInt((1 - f) * start.red), roundToInt((1 - f) * start.green + f * kTip.green),
            roundToInt((1 - f) * start.blue + f * kTip.blue)};
}

Ray traceRay(double angleDraw, double lengthDraw, bool colourMode) {
    // k converts degrees to radians, since 4 atan(1) is pi.
    const double k = 4 * std::atan(1.0) / 180;
    const double angle = angleDraw * 360;
    const RayColour start = rayStartColour(angle, colourMode);
    const double theta = angle * k;
    const int length = rayLength(lengthDraw);
    Ray ray;
    for (int t = kFirstStep; t <= length; ++t) {
        // Angle 0 points up: x grows with sin, and y shrinks with cos because rows count
        // downwards.
        const int x = roundToInt(t * std::sin(theta) + kCentre);
        const int y = roundToInt(-std::cos(theta) * t + kCentre);
        // A ray that leaves the square returns the pixels it has so far, with complete still
        // false.
        if (y < 1 || y > kSquare || x < 1 || x > kSquare) return ray;
        ray.pixels.push_back({x, y, rayColourAt(start, t, length)});
    }
    ray.complete = true;
    return ray;
}

void paintRay(const Ray& ray, const QImage& snapshot, QRgb background, QImage& target) {
    for (const RayPixel& p : ray.pixels) {
        // Ray pixels are 1-based and image coordinates are 0-based.
        const QPoint at(p.x - 1, p.y - 1);
        if (!snapshot.valid(at) || !target.valid(at)) continue;
        // Both colours are rebuilt from red, green and blue alone, so differences in alpha do not
        // count.
        if (qRgb(qRed(snapshot.pixel(at)), qGreen(snapshot.pixel(at)), qBlue(snapshot.pixel(at))) !=
            qRgb(qRed(background), qGreen(background), qBlue(background)))
            continue;
        target.setPixel(at, qRgb(p.colour.red, p.colour.green, p.colour.blue));
    }
}

bool insideColourSwitch(int x, int y) { return x > 32 && x < 92 && y > 32 && y < 92; }

QImage drawSplashArtwork() {
    QImage art(kSplashSize, QImage::Format_RGB32);
    art.fill(kSplashBackground);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);

    // A colour wheel of four quarters under the centre of the starburst, inside its first 18 pixels.
    const QRectF wheel(59.5 - 14, 59.5 - 14, 28, 28);
    // The quarters go in the same order as rayStartColour: green, blue, yellow, red.
    const QColor quarters[] = {QColor(64, 255, 64), QColor(64, 64, 255), QColor(255, 255, 64), QColor(255, 64, 64)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(quarters[i]);
        // Clockwise from the top, as the rays' colour quarters go.
        p.drawPie(wheel, (90 - 90 * i) * 16, -90 * 16);
    }
    p.setBrush(QColor(240, 244, 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(59.5, 59.5), 5, 5);
    p.setPen(QPen(QColor(240, 244, 255), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(wheel);

    // The program's name and a rule beneath it; the rays pass behind them.
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(240, 244, 255));
    p.drawText(QRect(130, 70, 260, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tintforge"));
    p.fillRect(QRect(132, 124, 240, 3), QColor(0, 153, 255));
    QFont sub(QStringLiteral("Arial"));
    sub.setPixelSize(13);
    p.setFont(sub);
    p.setPen(QColor(180, 200, 235));
    p.drawText(QRect(132, 132, 260, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Skin Designer"));

    // A band along the foot of the picture for the notices.
    p.fillRect(QRect(0, 190, art.width(), art.height() - 190), QColor(10, 16, 34));
    p.fillRect(QRect(0, 190, art.width(), 1), QColor(0, 153, 255));
    return art;
}

QImage drawCloseButtonPicture() {
    QImage pic(16, 16, QImage::Format_RGB32);
    pic.fill(QColor(10, 16, 34));
    QPainter p(&pic);
    p.setPen(QColor(0, 153, 255));
    p.drawRect(0, 0, 15, 15);
    p.setPen(QPen(QColor(240, 244, 255), 2));
    p.drawLine(4, 4, 11, 11);
    p.drawLine(11, 4, 4, 11);
    return pic;
}

}  // namespace tintforge
