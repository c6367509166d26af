/*
 * One window serves as both the start-up splash and the About box. The constructor fills the
 * labels and starts Timer2. On the start-up path, armStartupTimer arms Timer1, whose tick runs the
 * main window's start-up tick and closes the splash. On the About path, showAsAboutBox turns the
 * window into a modal dialog, and Timer2 then launches the starburst: each starburstTimer tick
 * paints random rays into the lazily drawn picture, tested against a snapshot, until the close
 * button sets stop_ and Timer3 closes the window. WA_DeleteOnClose makes every close delete the
 * window.
 */
#include "frm_splash.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "designer/shell/frm_main.h"
#include "designer/program_info.h"
#include "designer/shell/splash_art.h"
#include "platform/events.h"
#include "platform/random_source.h"
#include "platform/screen.h"

namespace tintforge {

namespace {

const QString kCopyright = QStringLiteral(
    "Copyright \u00a9 The Tintforge developers.\n"
    "This program is protected by copyright law.\n"
    "All rights reserved.");

const QString kFullCopyright = QStringLiteral(
    "Warning: this program is protected by copyright law and international treaties. "
    "Copying or distributing it, or any part of it, without permission may lead to civil "
    "and criminal penalties and will be prosecuted to the fullest extent the law allows.");

// Labels are placed at fixed pixel rectangles over the artwork and drawn in white.
QLabel* whiteLabel(QWidget* parent, const QString& name, const QFont& font, const QRect& at) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setGeometry(at);
    return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(kProgramTitle);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kSplashSize);

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(6.75);
    QFont small(QStringLiteral("Small Fonts"));
    small.setStyleHint(QFont::SansSerif);
    small.setPointSizeF(6.75);
    Label1[0] = whiteLabel(this, QStringLiteral("Label1_0"), arial, QRect(300, 198, 92, 14));
    Label1[1] = whiteLabel(this, QStringLiteral("Label1_1"), arial, QRect(300, 214, 92, 14));
    lblCopyright = whiteLabel(this, QStringLiteral("lblCopyright"), small, QRect(8, 196, 284, 46));
    // Covers almost the same area as the short notice, and only one of the two is visible. Whether
    // this one is shown is what isAboutBox tests.
    lblFullCopyright = whiteLabel(this, QStringLiteral("lblFullCopyright"), small, QRect(8, 194, 284, 50));
    lblFullCopyright->setWordWrap(true);
    lblFullCopyright->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFullCopyright->hide();

    Picture2 = new QToolButton(this);
    Picture2->setObjectName(QStringLiteral("Picture2_0"));
    Picture2->setAutoRaise(true);
    Picture2->setToolTip(QStringLiteral("Close"));
    Picture2->setIcon(QPixmap::fromImage(drawCloseButtonPicture()));
    Picture2->setIconSize(QSize(16, 16));
    Picture2->setGeometry(378, 6, 16, 16);
    Picture2->hide();
    connect(Picture2, &QToolButton::clicked, this, [this] { Picture2_Click(0); });

    // Timer1 and Timer3 fire once; Timer2 repeats until its own handler stops it after the first
    // tick.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frmSplash::Timer2_Timer);
    Timer3.setSingleShot(true);
    connect(&Timer3, &QTimer::timeout, this, &frmSplash::Timer3_Timer);
    connect(&starburstTimer, &QTimer::timeout, this, &frmSplash::starburstTick);

    // The load.
    colourMode_ = false;
    centre();
    Label1[0]->setText(QStringLiteral("VERSION: %1.%2").arg(kVersionMajor).arg(kVersionMinor));
    Label1[1]->setText(QStringLiteral("REVISION: %1").arg(kVersionRevision));
    lblCopyright->setText(kCopyright);
    lblFullCopyright->setText(kFullCopyright);
    // The 10 ms delay lets showAsAboutBox run before Timer2_Timer checks which role the window
    // has.
    Timer2.start(10);
}

const QImage& frmSplash::picture() const {
    // The picture is drawn on first request, which is why picture_ is mutable. Later calls return
    // the same image, including the rays painted into it since.
    if (picture_.isNull()) picture_ = drawSplashArtwork();
    return picture_;
}

void frmSplash::centre() { move(centredOrigin(platform::screen().sizePixels(), size())); }

void frmSplash::armStartupTimer(frmMain* main, int milliseconds) {
    main_ = main;
    Timer1.start(milliseconds);
}

void frmSplash::showAsAboutBox() {
    // An owned dialog: no border, no task-bar entry, not above other programs.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The splash showed without taking activation; clearing the attribute lets the About box take
    // focus.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setWindowModality(Qt::ApplicationModal);
    centre();
    lblFullCopyright->show();
    lblCopyright->hide();
    Picture2->show();
    show();
}

bool frmSplash::isAboutBox() const { return !lblFullCopyright->isHidden(); }

void frmSplash::Timer1_Timer() {
    Timer1.stop();
    if (main_) main_->startupTimerTick();
    close();
}

void frmSplash::Timer2_Timer() {
    // On the plain splash this handler only stops the timer.
    if (isAboutBox()) RunStarburst();
    Timer2.stop();
}

void frmSplash::RunStarburst() {
    platform::pumpEvents();
    stop_ = false;
    // The background colour is sampled at pixel (16, 16) of the artwork before any ray is painted.
    background_ = picture().pixel(16, 16);
    // The rays are tested against the picture as it stands now, not against what they paint.
    snapshot_ = picture().copy();
    // The 1 ms interval returns to the event loop between rounds, so a click on the close button
    // is handled.
    starburstTimer.start(1);
}

void frmSplash::starburstTick() {
    if (stop_) {
        starburstTimer.stop();
        return;
    }
    platform::RandomSource& random = platform::randomSource();
    // Rays that stop short stay in the same round, which ends with the first ray that reports
    // complete.
    for (;;) {
        const double angleDraw = random.next();
        const double lengthDraw = random.next();
        const Ray ray = traceRay(angleDraw, lengthDraw, colourMode_);
        paintRay(ray, snapshot_, background_, picture_);
        if (ray.complete) break;
    }
    update();
    if (stop_) starburstTimer.stop();
}

void frmSplash::Picture2_Click(int Index) {
    // Only index 0, the close button, acts.
    if (Index != 0) return;
    stop_ = true;
    platform::pumpEvents();
    // Setting stop_ halts the starburst at its next tick. Timer3 then stops the timer outright and
    // closes the window 10 ms later.
    Timer3.start(10);
}

void frmSplash::Timer3_Timer() {
    stop_ = true;
    starburstTimer.stop();
    close();
}

void frmSplash::Form_MouseUp(int x, int y) {
    // A release inside the colour switch flips colourMode_, which traceRay uses for every ray
    // after that.
    if (insideColourSwitch(x, y)) colourMode_ = !colourMode_;
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Form_MouseUp(at.x(), at.y());
}

// No pointer is kept because the box deletes itself when closed.
void showAboutBox(QWidget* owner) {
    auto* about = new frmSplash(owner);
    about->showAsAboutBox();
}

}  // namespace tintforge
