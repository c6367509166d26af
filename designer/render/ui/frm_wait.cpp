#include "frm_wait.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "platform/events.h"
#include "platform/screen.h"
#include "platform/twips.h"

namespace render::ui {
namespace {

constexpr int kFrameCount = 5;
constexpr int kAnimationMilliseconds = 750;
// The button's caption while a texture generates.
const QString kStopCaption = QStringLiteral("&Stop");

// Frame k of the animation: a palette whose highlighted dab goes round.
QPixmap animationFrame(int k) {
    const int side = platform::twipsToPixels(480);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(96, 64, 32), 1));
    painter.setBrush(QColor(222, 190, 140));
    painter.drawEllipse(QRectF(1.5, 4.5, side - 3, side - 9));
    const QColor dabs[kFrameCount] = {QColor(200, 40, 40), QColor(230, 180, 30), QColor(40, 160, 60),
                                      QColor(40, 80, 200), QColor(140, 60, 170)};
    const QPointF centre(side / 2.0, side / 2.0);
    for (int i = 0; i < kFrameCount; ++i) {
        const double angle = (i * 72.0 - 90.0) * 3.14159265358979 / 180.0;
        const QPointF at = centre + QPointF(std::cos(angle) * side * 0.3, std::sin(angle) * side * 0.26);
        const double radius = i == k ? side * 0.16 : side * 0.09;
        painter.setPen(i == k ? QPen(Qt::white, 1.5) : Qt::NoPen);
        painter.setBrush(dabs[i]);
        painter.drawEllipse(at, radius, radius);
    }
    return pixmap;
}

}  // namespace

frmWait::frmWait(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral(" Tintforge"));
    setFixedSize(platform::twipsToPixels(3840), platform::twipsToPixels(1335));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(platform::twipsRect(840, 240, 2895, 495));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(platform::twipsRect(180, 900, 1335, 195));
    Label2->setTextFormat(Qt::PlainText);

    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::twipsRect(2160, 840, 1575, 375));
    // The dialog's keys go to its button: Space, Enter and its Alt shortcut click it.
    Command1->setAutoDefault(true);
    Command1->setFocus();
    connect(Command1, &QPushButton::pressed, this, [this] { pressedCaption_ = Command1->text(); });
    connect(Command1, &QPushButton::clicked, this, &frmWait::Command1_Click);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(platform::twipsRect(120, 120, 480, 480));
    for (int k = 0; k < kFrameCount; ++k) imgAnimate[std::size_t(k)] = animationFrame(k);

    Timer1.setInterval(kAnimationMilliseconds);
    connect(&Timer1, &QTimer::timeout, this, &frmWait::Timer1_Timer);

    // Load.
    if (owner) setWindowIcon(owner->windowIcon());
    showFrame(0);
    const QSize screenSize = platform::screen().sizePixels();
    move((screenSize.width() - width()) / 2, (screenSize.height() - height()) / 2);
    if (owner) {
        ownerFocus_ = owner->focusWidget();
        owner->setEnabled(false);
    }
    // A window stays usable under its disabled owner only when enabled explicitly.
    setEnabled(true);
    Timer1.start();
}

void frmWait::showFrame(int k) {
    frame_ = k;
    Image1->setPixmap(imgAnimate[std::size_t(k)]);
}

void frmWait::Timer1_Timer() {
    ++counter_;
    showFrame(counter_);
    if (counter_ > 3) counter_ = -1;
}

void frmWait::Command1_Click() {
    if (unloading_) return;
    // The click does what the button said when it went down, whatever it says now. A Stop whose
    // texture has ended by the release has nothing left to stop.
    const bool stop = pressedCaption_ == kStopCaption;
    if (stop && Command1->text() != kStopCaption) return;
    if (onStop) onStop(stop ? ButtonAsk::StopTexture : ButtonAsk::Cancel);
    platform::pumpEvents();
    unload();
}

void frmWait::unload() {
    if (unloading_) return;
    unloading_ = true;
    Timer1.stop();
    hide();
    platform::pumpEvents();
    if (owner_) {
        owner_->setEnabled(true);
        // The keyboard goes back to the main window, to the control that had it.
        if (owner_->isVisible()) {
            owner_->activateWindow();
            if (ownerFocus_) ownerFocus_->setFocus();
        }
    }
    emit unloaded();
    deleteLater();
}

void frmWait::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace render::ui
