#include "frm_wait.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <cmath>

#include "platform/display.h"
#include "platform/events.h"
#include "platform/screen.h"
#include "platform/twips.h"

namespace render::ui {
namespace {

constexpr int kFrameCount = 5;
constexpr int kAnimationMilliseconds = 750;
// Longest the dialog waits for the server to show it again after a minimise, and for a window
// manager to act on a minimise of the dialog as it goes; a bound, no measure.
constexpr int kComeBackLimitMs = 1000;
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

// The letter a caption's shortcut takes with Alt, or Qt::Key_unknown.
Qt::Key mnemonicOf(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? Qt::Key_unknown : mnemonic[0].key();
}

// Alt with a letter, and neither Ctrl nor the logo key.
bool altLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers();
    return (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) && key.key() >= Qt::Key_A &&
           key.key() <= Qt::Key_Z;
}

// The main window as the dialog unloads, and for a moment after. A window manager that minimised
// the dialog just then (openbox, as it goes) took the main window with it, and the program hears
// only of the main window's minimise: the main window comes back, painted at once, and takes the
// keyboard again.
class OwnerComesBack final : public QObject {
public:
    explicit OwnerComesBack(QWidget* owner) : QObject(owner), owner_(owner) {
        owner->installEventFilter(this);
        auto* limit = new QTimer(this);
        limit->setObjectName(QStringLiteral("comeBackLimit"));
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, this, &QObject::deleteLater);
        limit->start(kComeBackLimitMs);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange || !owner_->isMinimized()) return false;
        owner_->setWindowState(owner_->windowState() & ~Qt::WindowMinimized);
        owner_->activateWindow();
        platform::paintWhenShown({owner_->windowHandle()}, kComeBackLimitMs);
        return false;
    }

private:
    QWidget* owner_;
};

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

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(platform::twipsRect(2160, 840, 1575, 375));
    setButtonCaption(QStringLiteral("&Cancel"));
    // The dialog's keys go to its button: Space, Enter and its Alt shortcut click it.
    Command1->setAutoDefault(true);
    Command1->setFocus();
    Command1->installEventFilter(this);
    // A key or a mouse press goes by the caption the screen showed at its time stamp.
    connect(Command1, &QPushButton::pressed, this, [this] {
        pressedCaption_ = pressCaption_.value_or(Command1->text());
        pressCaption_.reset();
    });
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
        owner->installEventFilter(this);
        // The keys the server sends the main window meanwhile.
        ownerWindow_ = owner->windowHandle();
        if (ownerWindow_) ownerWindow_->installEventFilter(this);
    }
    // A window stays usable under its disabled owner only when enabled explicitly.
    setEnabled(true);
    Timer1.start();
}

void frmWait::setButtonCaption(const QString& text) {
    Command1->setText(text);
    // Shown at once, not at the next event pass: the caption counts from the server's time once
    // its paint has reached the screen (the clock's round trip follows the paint's requests).
    if (isVisible() && windowHandle() && windowHandle()->isExposed()) Command1->repaint();
    captions_.emplace_back(platform::displayClock().now(), text);
}

QString frmWait::captionAt(unsigned long time) const {
    if (time == 0 || captions_.empty()) return Command1->text();
    QString caption = captions_.front().second;
    for (const auto& [from, text] : captions_) {
        if (from > time) break;
        caption = text;
    }
    return caption;
}

bool frmWait::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_ && event->type() == QEvent::WindowActivate) {
        // As to a modal window: the main window given the keyboard hands it to the dialog.
        if (isVisible() && !unloading_) activateWindow();
        return false;
    }
    if (watched == ownerWindow_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return ownerKey(static_cast<QKeyEvent*>(event));
    if (watched != Command1) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        if (press.button() == Qt::LeftButton) pressCaption_ = captionAt(static_cast<unsigned long>(press.timestamp()));
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt with a caption's letter comes as a key press, to be decided by its time stamp.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!altLetter(key)) return false;
        for (const auto& caption : captions_)
            if (mnemonicOf(caption.second) == key.key()) {
                event->accept();
                return true;
            }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (altLetter(key)) return mnemonicKey(key);
    if (!key.isAutoRepeat() &&
        (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter))
        pressCaption_ = captionAt(static_cast<unsigned long>(key.timestamp()));
    return false;
}

bool frmWait::ownerKey(QKeyEvent* key) {
    if (!isVisible() || unloading_) return false;
    const bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    const bool buttonKey =
        plain && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!buttonKey && !altLetter(*key)) return false;
    // Typed after the main window took the keyboard, before the dialog took it back: the key is
    // the dialog's, as of its time stamp.
    activateWindow();
    QCoreApplication::sendEvent(Command1, key);
    return true;
}

bool frmWait::mnemonicKey(const QKeyEvent& key) {
    const QString caption = captionAt(static_cast<unsigned long>(key.timestamp()));
    if (mnemonicOf(caption) != key.key()) return false;
    // The shortcut acts as of its key: the click that follows a tenth of a second later may find
    // another caption.
    if (!key.isAutoRepeat()) {
        pressedCaption_ = caption;
        Command1_Click();
    }
    return true;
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
    if (owner_) new OwnerComesBack(owner_);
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

void frmWait::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || unloading_) return;
    // Its flags offer no minimise, but a window manager may minimise it anyway (openbox does, and
    // hides the main window with it). It comes back at once, in the event pass that told of it:
    // shown again, it brings the main window back and keeps the keyboard, and both are painted
    // now, not at the operation's next event pass.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    activateWindow();
    platform::paintWhenShown({windowHandle(), owner_ ? owner_->windowHandle() : nullptr}, kComeBackLimitMs);
}

}  // namespace render::ui
