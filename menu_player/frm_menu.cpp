#include "frm_menu.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "menufile/clock_text.h"
#include "menufile/button_command.h"
#include "menufile/menu_columns.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/file_lookup.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace brisvan {
namespace {

constexpr int kClockMs = 600;
constexpr int kCaptionMs = 160;

QLabel* transparentLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    return l;
}

Qt::Alignment alignmentOf(menufile::TextAlign a) {
    switch (a) {
    case menufile::TextAlign::Right: return Qt::AlignRight | Qt::AlignTop;
    case menufile::TextAlign::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case menufile::TextAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void setTextColor(QLabel* label, QRgb rgb) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(rgb));
    label->setPalette(pal);
}

// Events that come of the user's pointer and keyboard.
bool comesOfInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::FocusOut: return true;
    default: return false;
    }
}

// Input taken by a window that a sub-menu window disables: it runs nothing there, and a key
// with Alt runs no shortcut of another window either.
bool refuse(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
}

}  // namespace

frmMenu::frmMenu(PlayerState& player) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), player_(player) {
    setWindowTitle(QStringLiteral("Menu Testing"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StaticContents);
    setMouseTracking(true);

    lblAccTxt = transparentLabel(this);
    lblAccTxt->setObjectName(QStringLiteral("lblAccTxt"));
    lblAccTxt->setWordWrap(true);
    lblAccTxt->installEventFilter(this);
    picAcc = new QLabel(this);
    picAcc->setObjectName(QStringLiteral("picAcc"));
    picAcc->hide();
    for (int i = 0; i < 2; ++i) {
        QLabel*& l = lblTime[i];
        l = transparentLabel(this);
        l->setObjectName(QStringLiteral("lblTime%1").arg(i));
        l->installEventFilter(this);
        l->hide();
        // An empty box until the window first paints, where the clock is fitted to its text.
        l->resize(0, 0);
    }
    const std::pair<QTimer*, const char*> timers[] = {
        {&Timer1, "Timer1"}, {&Timer3, "Timer3"}, {&Timer4, "Timer4"}, {&Timer5, "Timer5"}};
    for (const auto& [timer, name] : timers) {
        timer->setParent(this);
        timer->setObjectName(QLatin1String(name));
    }
    Timer1.setInterval(kClockMs);
    connect(&Timer1, &QTimer::timeout, this, &frmMenu::refreshClock);
    Timer1.start();
    Timer4.setInterval(kCaptionMs);
    connect(&Timer4, &QTimer::timeout, this, &frmMenu::captionTick);
    connectButtonTimers();
    connect(&player_.end, &PlayerEnd::ended, this, &frmMenu::playerEnds);
}

frmMenu::~frmMenu() = default;

frmMenu::LoadOutcome frmMenu::Load() {
    switches_ = readMessageSwitches(player_.PlayerFolder);
    Twipp = platform::screen().twipsPerPixelX();
    return LoadMenuFile(firstMenuName(player_.PendingMenu));
}

frmMenu::OneStep::OneStep(PlayerState& player) : player_(player) {
    if (player_.runsUnderWay++ == 0) player_.runBeganAt = platform::displayClock().now();
}

frmMenu::OneStep::~OneStep() {
    if (player_.runsUnderWay == 1) player_.runEndedAt = platform::displayClock().now();
    --player_.runsUnderWay;
}

void frmMenu::say(const QString& text, platform::MsgIcon icon) {
    const platform::EventPass pass;
    platform::ui().message(this, text, platform::MsgButtons::Ok, icon, QString::fromLatin1(kPlayerTitle));
}

void frmMenu::playSync(const QString& path) {
    if (path.isEmpty()) return;
    platform::sound().play(path, platform::SoundMode::Sync);
}

void frmMenu::showNotices(const std::vector<PlayerNotice>& notices) {
    for (const PlayerNotice& n : notices)
        say(n.text, n.exclamation ? platform::MsgIcon::Exclamation : platform::MsgIcon::None);
}

bool frmMenu::lastWindow() const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const auto* m = qobject_cast<const frmMenu*>(w);
        if (m && m != this && &m->player_ == &player_ && !m->gone_) return false;
    }
    return true;
}

void frmMenu::enableOpener() {
    if (LoadedBy.isEmpty()) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* m = qobject_cast<frmMenu*>(w);
        if (m && m != this && m->isOpen() && m->tag() == LoadedBy) m->setEnabled(true);
    }
}

frmMenu::LoadOutcome frmMenu::LoadMenuFile(const QString& MenuFile) {
    CurMenu = menufile::bareName(MenuFile);
    Timer4.stop();
    pixmaps_.clear();
    files_ = platform::FolderIndexes();

    PlayerReadContext ctx;
    ctx.folder = player_.PlayerFolder;
    ctx.driveRoot = player_.driveRoot;
    ctx.switches = switches_;
    ctx.hasBackground = !background_.isNull();
    PlayerMenu read = readPlayerMenu(ctx, CurMenu, menu_.layout, files_);

    if (read.status == PlayerLoadStatus::MenuNotFound) {
        const MenuWatch watch(this);
        showNotices(read.notices);
        if (!watch.sameMenu()) return lastLoad_;
        IsReady = false;
        enableOpener();
        platform::pumpEvents();
        // The window manager may have closed the window meanwhile.
        if (!watch.sameMenu()) return lastLoad_;
        close();
        return lastLoad_ = LoadOutcome::Closed;
    }

    // A menu loaded into a window on show answers the user's click or key there, whether or not
    // the toolkit took the window for the active one (without a window manager the keys go to
    // the window under the pointer). Hidden, the window loses the keyboard; shown again, it
    // takes it.
    keptKeyboard_ = keptKeyboard_ || isVisible();
    hide();
    IsReady = false;
    loading_ = true;
    picAcc->hide();
    retireButtons();
    // Events let through from here on may close the window or load another menu into it: the
    // load then stops where it stands.
    const MenuWatch watch(this);

    if (read.status == PlayerLoadStatus::NoBackground) {
        showNotices(read.notices);
        if (!watch.sameMenu()) return lastLoad_;
        player_.end.say();
        return lastLoad_ = LoadOutcome::PlayerEnds;
    }
    // Messages up to the buttons, then a missing up image ends the player.
    showNotices(read.notices);
    if (!watch.sameMenu()) return lastLoad_;
    if (read.status == PlayerLoadStatus::UpImageNotFound) {
        close();
        player_.end.say();
        return lastLoad_ = LoadOutcome::PlayerEnds;
    }

    if (!read.background.isNull()) background_ = read.background;
    menu_ = std::move(read);
    // The window is known by the menu whose buttons it holds, also while the load lets events through.
    tag_ = CurMenu;
    setWindowTitle(menu_.caption);
    applyLayout();

    if (RgnApplied || menu_.layout.TransRGB) {
        setMask(MakeRegion(background_, menu_.layout.TransRGB));
        RgnApplied = true;
    }
    PlaceMenu(menu_.layout.displayPos);
    AniRate = menu_.layout.AniRate;
    CaptionAni = menu_.layout.CaptionAni;

    for (int n = 0; n <= menu_.BtnCnt(); ++n) addButton(n, menu_.buttons[static_cast<std::size_t>(n)]);
    lblAccTxt->setText(menufile::displayText(menu_.DefText));
    ShowAccessory(-2);
    CheckButtonImages();
    // Whatever input the user gave while the menu loaded reaches the window before the page
    // shows; the page shows ready, and input given once it is on screen is meant for it.
    platform::pumpAllEvents();
    if (!watch.sameMenu()) return lastLoad_;

    refreshClock();
    update();
    show();
    if (std::exchange(keptKeyboard_, false)) takeKeyboardBack();
    // The default button alone shows its active image, as if hovered: the next button lit puts it
    // back to up.
    LastHover = -1;
    if (const auto d = menu_.layout.DefBtn) lightAsHovered(*d);
    for (QLabel* b : picButton) b->show();

    if (AniRate > 0)
        Timer3.start(AniRate);
    else
        Timer3.stop();
    if (CaptionAni == 1)
        Timer4.start();
    else
        Timer4.stop();
    if (const auto d = menu_.layout.DefBtn) {
        picButton.at(*d)->setFocus();
        FocusBtn = *d;
    } else if (const qsizetype i = picButton.indexOf(qobject_cast<QLabel*>(focusWidget())); i >= 0) {
        // Without a default, the button the toolkit gave the keyboard meanwhile is the lit one.
        FocusBtn = static_cast<int>(i);
        lightAsHovered(FocusBtn);
    }
    IsReady = true;
    loading_ = false;
    return lastLoad_ = LoadOutcome::Shown;
}

void frmMenu::lightAsHovered(int index) {
    QLabel* box = picButton.at(index);
    const QString path = menu_.buttons[static_cast<std::size_t>(index)].ActiveImage;
    const QPixmap active = pixmapFor(path);
    if (!active.isNull()) box->setPixmap(active);
    box->setProperty(kPictureTag, path);
    LastHover = index;
}

void frmMenu::applyLayout() {
    const PlayerLayout& l = menu_.layout;
    QFont f(l.fontName);
    if (l.fontSize > 0) f.setPointSize(l.fontSize);
    f.setBold(l.bold);
    f.setItalic(l.italic);
    f.setUnderline(l.underline);
    lblAccTxt->setFont(f);
    setTextColor(lblAccTxt, l.textColor);
    lblAccTxt->setGeometry(l.textRect);
    lblAccTxt->setAlignment(alignmentOf(l.textAlign));
    lblTime[0]->setVisible(l.timeVisible);
    lblTime[1]->setVisible(l.dateVisible);
    setTextColor(lblTime[0], l.clockColor);
    setTextColor(lblTime[1], l.clockColor);
    lblTime[0]->move(l.timePos);
    lblTime[1]->move(l.datePos);
    picAcc->move(l.accImagePos);
}

void frmMenu::retireButtons() {
    ++loads_;
    pressedBox_.clear();
    dropShortcutPressed();
    QList<QWidget*> leaving(picButton.begin(), picButton.end());
    for (QPushButton* key : std::as_const(btnArray)) {
        key->disconnect(this);
        leaving.append(key);
    }
    picButton.clear();
    btnArray.clear();
    retired_.removeAll(nullptr);
    for (QWidget* w : std::as_const(leaving)) {
        // Hidden with the focus on it, a button would pass the focus on to the next one; and
        // the window would give it back to a button that has gone.
        if (w->hasFocus() || focusWidget() == w) w->clearFocus();
        w->setObjectName(QString());
        w->hide();
        retired_.append(w);
        platform::deleteWhenIdle(w);
    }
}

void frmMenu::takeKeyboardBack() {
    activateWindow();
    // Hiding took the window off the toolkit's list as the active one, while the display may
    // have kept the keyboard on it all along: then no activation is reported when it shows
    // again, and without one no button would be told that it has the keyboard.
    if (!isActiveWindow() && QGuiApplication::focusWindow() == windowHandle()) QApplication::setActiveWindow(this);
}

bool frmMenu::isRetired(const QObject* watched) const {
    return std::any_of(retired_.begin(), retired_.end(), [watched](const QPointer<QWidget>& w) { return w == watched; });
}

void frmMenu::focusMenuButton() {
    int to = FocusBtn;
    if (to < 0 || to >= picButton.size()) to = menu_.layout.DefBtn.value_or(0);
    if (to >= 0 && to < picButton.size()) picButton.at(to)->setFocus(Qt::OtherFocusReason);
}

namespace {

// The shortcut buttons' box; they lie outside the window, where no one sees them.
constexpr QSize kShortcutButtonSize{40, 24};

}  // namespace

void frmMenu::addButton(int n, const PlayerButton& b) {
    auto* box = new QLabel(this);
    box->setObjectName(QStringLiteral("picButton%1").arg(n));
    box->setCursor(Qt::PointingHandCursor);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setMouseTracking(true);
    const QPixmap up = pixmapFor(b.UpImage);
    if (!up.isNull()) {
        box->setPixmap(up);
        box->resize(up.size());
    }
    box->setProperty(kPictureTag, b.UpImage);
    box->move(b.pos);
    box->raise();
    // Presses on a button are its own; they never drag the window.
    box->installEventFilter(this);
    picButton.append(box);

    // The shortcut button lies outside the window, where only its key reaches it.
    auto* key = new QPushButton(menufile::shortcutCaption(b.Shortcut), this);
    key->setObjectName(QStringLiteral("btnArray%1").arg(n));
    key->setFocusPolicy(Qt::NoFocus);
    // A fixed box: measuring the caption would look up fonts before the menu first shows.
    key->setGeometry(QRect(QPoint(-kShortcutButtonSize.width() - 10, 0), kShortcutButtonSize));
    key->show();
    connect(key, &QPushButton::pressed, this, [this, n] { shortcutPressed(n); });
    connect(key, &QPushButton::clicked, this, [this, n] { shortcutClicked(n); });
    btnArray.append(key);
}

void frmMenu::PlaceMenu(int pos) {
    if (background_.isNull()) return;
    const QSize size = background_.size();
    setFixedSize(size);
    if (const auto at = menuPlacement(pos, size, platform::screen().sizePixels(), Twipp)) move(*at);
}

void frmMenu::refreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    lblTime[0]->setText(menufile::timeText(now.time()));
    lblTime[1]->setText(menufile::dateText(now.date()));
    if (painted_) fitClock();
}

void frmMenu::fitClock() {
    // A hidden clock is not measured: measuring looks up fonts, and showing it measures it.
    for (QLabel* l : lblTime)
        if (!l->isHidden()) l->adjustSize();
}

void frmMenu::captionTick() {
    const QString shown = captionScroller_.tick(windowTitle());
    if (Timer4.isActive()) setWindowTitle(shown);
}

void frmMenu::paintEvent(QPaintEvent*) {
    // The clock is measured once the window is exposed, and drawn with the window's first frame.
    if (!painted_) {
        painted_ = true;
        fitClock();
    }
    if (background_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, background_);
}

void frmMenu::mousePressEvent(QMouseEvent* event) {
    // A press while a menu loads drags nothing: it was meant for the menu shown before.
    if (!loading_) drag_.press(event->position().toPoint());
}

void frmMenu::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

void frmMenu::mouseMoveEvent(QMouseEvent* event) { pointerMoved(event->globalPosition().toPoint()); }

void frmMenu::mouseDoubleClickEvent(QMouseEvent*) {}

void frmMenu::pointerMoved(QPoint screenPos) {
    if (handlingMove_) return;
    handlingMove_ = true;
    HoverButton(-1);
    if (const auto to = drag_.move(screenPos)) move(*to);
    handlingMove_ = false;
}

bool frmMenu::event(QEvent* event) {
    // Disabled, the window has no button with the keyboard: the keys that reach it come to it.
    if (!isEnabled() && event->type() == QEvent::ShortcutOverride) return refuse(event);
    return QWidget::event(event);
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
    // The toolkit hands a disabled window's input to the filters all the same: while a sub-menu
    // window has this one disabled, its buttons and texts take none.
    if (!isEnabled() && comesOfInput(event)) return refuse(event);
    if (const qsizetype i = picButton.indexOf(qobject_cast<QLabel*>(watched)); i >= 0)
        return buttonEvent(static_cast<int>(i), event);
    // A button of a menu that has gone takes nothing an event may still bring it.
    if (isRetired(watched)) return comesOfInput(event);
    const bool accessory = watched == lblAccTxt;
    const bool other = watched == lblTime[0] || watched == lblTime[1] ||
                       picButton.contains(qobject_cast<QLabel*>(watched));
    if (!accessory && !other) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;  // a press on these labels does nothing
    case QEvent::MouseMove:
        // The accessory text passes its pointer position on, as if over the background.
        if (accessory) pointerMoved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

void frmMenu::closeEvent(QCloseEvent* event) {
    // Disabled by a sub-menu window, the window takes no input of the user's, the window
    // manager's request to close it included.
    if (event->spontaneous() && !isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    // Deleted once no handler lets events through, never by the toolkit as it closes it: an event
    // may still be on its way to the window or one of its buttons.
    if (testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        platform::deleteWhenIdle(this);
    }
    if (closed_) return;
    // Closed from here on: no window looks for it, and handlers that let events through stop.
    closed_ = true;
    // However the window goes, also at the window manager's request, its opener answers again.
    if (disablesOpener_) enableOpener();
    platform::pumpEvents();
    playSync(files_.find(player_.PlayerFolder, QStringLiteral("exit.wav")));
    gone_ = true;
    // The player ends with the default menu's window, and with its last window however it goes,
    // once that window's exit sound has played.
    if (tag_.toLower() == QLatin1String(kDefaultMenu) || lastWindow()) endAfterTheWindowsClosed();
    platform::pumpEvents();
}

void frmMenu::endAfterTheWindowsClosed() {
    // The windows left go with the player. One closed before it went, its request waiting behind
    // an exit sound, plays its own exit sound first: the end comes after the last of them. Keys
    // and clicks given meanwhile start nothing.
    const OneStep ending(player_);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* m = qobject_cast<frmMenu*>(w);
        if (m && m != this && &m->player_ == &player_ && m->isOpen()) m->hide();
    }
    // The display's clock is a round trip to it: every request given while they showed has come.
    platform::displayClock().now();
    platform::pumpAllEvents();
    player_.end.say();
}

void frmMenu::focusInEvent(QFocusEvent* event) {
    // The window passes the keyboard on to its button.
    QWidget::focusInEvent(event);
    focusMenuButton();
}

void frmMenu::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // Enabled again after a sub-menu: the keyboard goes back to the button that had it.
        if (isEnabled()) {
            focusMenuButton();
        } else {
            pressedBox_.clear();
            dropShortcutPressed();
        }
    }
    // Given the keyboard while a sub-menu window has it disabled (a click on it, or the watcher
    // bringing it back): the sub-menu window keeps the keyboard.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isEnabled()) {
        if (frmMenu* sub = lastSubMenuWindow(); sub != this && sub->isVisible()) sub->activateWindow();
    }
}

void frmMenu::keyPressEvent(QKeyEvent* event) {
    // A key the window itself receives; a button's own keys are taken in buttonEvent.
    player_.keys.press(event->key(), event->timestamp(), event->isAutoRepeat());
    QWidget::keyPressEvent(event);
}

}  // namespace brisvan
