// frmMenu: the buttons' three images, their accessory, the keyboard and the image animation.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include "button_animation.h"
#include "frm_menu.h"
#include "menufile/menu_columns.h"
#include "platform/picture_read.h"
#include "platform/events.h"
#include "platform/random_source.h"
#include "platform/sound.h"
#include "platform/ui.h"
#include "player_sounds.h"

namespace brisvan {
namespace {

const QString& stateImage(const PlayerButton& b, int state) {
    if (state == 1) return b.ActiveImage;
    if (state == 2) return b.DownImage;
    return b.UpImage;
}

int frameCount(const PlayerButton& b) {
    if (b.ImgState == 1) return b.ActiveFrames;
    if (b.ImgState == 2) return b.DownFrames;
    return b.UpFrames;
}

bool isFile(const QString& path) { return QFileInfo(path).isFile(); }

}  // namespace

void frmMenu::connectButtonTimers() {
    connect(&Timer3, &QTimer::timeout, this, &frmMenu::animationTick);
    connect(&Timer5, &QTimer::timeout, this, &frmMenu::watchLaunched);
}

const QPixmap& frmMenu::pixmapFor(const QString& path) {
    auto it = pixmaps_.find(path);
    if (it == pixmaps_.end()) it = pixmaps_.insert(path, platform::readPixmap(path));
    return *it;
}

const PlayerButton* frmMenu::button(int Index) const {
    if (Index < 0 || Index > menu_.BtnCnt()) return nullptr;
    return &menu_.buttons[static_cast<std::size_t>(Index)];
}

void frmMenu::ShowButtonImage(int Index, int State, bool withAccessory) {
    if (!IsReady || !button(Index) || Index >= picButton.size()) return;
    const QString path = stateImage(*button(Index), State);
    QLabel* box = picButton.at(Index);
    if (box->property(kPictureTag).toString() != path) {
        const QPixmap picture = pixmapFor(path);
        if (!picture.isNull()) box->setPixmap(picture);
        box->setProperty(kPictureTag, path);
    }
    if (withAccessory) {
        const MenuWatch watch(this);
        platform::pumpEventsExceptInput();
        if (!watch.sameMenu()) return;
        ShowAccessory(Index);
    }
    PlayerButton& b = menu_.buttons[static_cast<std::size_t>(Index)];
    b.Frame = 0;
    b.ImgState = State;
    b.Backward = 0;
}

void frmMenu::HoverButton(int Index) {
    if (!IsReady) return;
    ShowAccessory(Index);
    if (Index == LastHover || hoverBusy_) return;
    hoverBusy_ = true;
    const MenuWatch watch(this);
    if (Index > -1) {
        const QString select = sounds().select(CurMenu, Index);
        if (!select.isEmpty()) platform::sound().play(select, platform::SoundMode::Async);
    }
    ShowButtonImage(LastHover, 0, false);
    if (Index > -1) ShowButtonImage(Index, 1, true);
    // A menu loaded meanwhile lit none of its buttons.
    if (watch.sameMenu()) LastHover = Index;
    platform::pumpEventsExceptInput();
    hoverBusy_ = false;
}

void frmMenu::ShowAccessory(int Index) {
    const QString defText = menufile::displayText(menu_.DefText);
    const PlayerButton* b = button(Index);
    if (!b) {
        if (!defText.isEmpty() && lblAccTxt->text() != defText) lblAccTxt->setText(defText);
        picAcc->hide();
        return;
    }
    const QString text = b->AccText.isEmpty() ? defText : menufile::displayText(b->AccText);
    if (lblAccTxt->text() != text) lblAccTxt->setText(text);
    if (b->AccImage.isEmpty()) {
        picAcc->hide();
        return;
    }
    if (picAcc->property(kPictureTag).toString() != b->AccImage) {
        const QPixmap picture = pixmapFor(b->AccImage);
        if (!picture.isNull()) {
            picAcc->setPixmap(picture);
            picAcc->adjustSize();
        }
        picAcc->setProperty(kPictureTag, b->AccImage);
    }
    picAcc->show();
}

void frmMenu::CheckButtonImages() {
    for (PlayerButton& b : menu_.buttons) {
        const FrameCounts c = countFrames(b.UpImage, b.ActiveImage, b.DownImage, isFile, files_);
        b.UpFrames = c.up;
        b.ActiveFrames = c.active;
        b.DownFrames = c.down;
    }
}

void frmMenu::AnimateButton(int Index) {
    if (!button(Index) || Index >= picButton.size()) return;
    PlayerButton& b = menu_.buttons[static_cast<std::size_t>(Index)];
    const AnimationStep step =
        nextFrame(b.Animation, {b.Frame, b.Backward}, frameCount(b), platform::randomSource().next());
    if (step.outcome == AnimationOutcome::InvalidStyle) {
        Timer3.stop();
        say(QStringLiteral("Invalid Animation Style, exiting..."), platform::MsgIcon::None);
        player_.end.say();
        return;
    }
    b.Backward = step.state.backward;
    if (step.outcome == AnimationOutcome::Stay) return;
    int f = step.state.frame;
    QString path = stateImage(b, b.ImgState);
    if (f > 0) {
        const QString frame = framePath(path, f, files_);
        if (isFile(frame)) {
            path = frame;
        } else {
            f = 0;
            b.Backward = 0;
        }
    }
    const QPixmap picture = pixmapFor(path);
    if (!picture.isNull()) picButton.at(Index)->setPixmap(picture);
    b.Frame = f;
}

void frmMenu::animationTick() {
    for (int i = 0; i <= menu_.BtnCnt(); ++i) AnimateButton(i);
    platform::pumpEventsExceptInput();
}

void frmMenu::shortcutPressed(int index) {
    // The run starts as the key goes down, its click coming a tenth of a second later: input
    // given from that key on, until the run has ended, starts nothing. A key given during a run
    // presses nothing.
    if (runUnderWay()) return;
    shortcutPressed_ = index;
    shortcutStep_ = std::make_unique<OneStep>(player_);
}

void frmMenu::shortcutClicked(int index) {
    // The click runs the step its key began, unless a sub-menu window has disabled the window
    // meanwhile, there or later. (A menu loaded meanwhile took the shortcut buttons with it.)
    if (shortcutPressed_ != index) return;
    shortcutPressed_.reset();
    const std::unique_ptr<OneStep> step = std::move(shortcutStep_);
    const MenuWatch watch(this);
    // Taking the focus hovers the button, which lets events through.
    giveKeyboardTo(index);
    if (watch.sameMenu()) runButtonStep(index);
}

void frmMenu::dropShortcutPressed() {
    shortcutPressed_.reset();
    shortcutStep_.reset();
}

bool frmMenu::toolkitRunsShortcuts() const {
    // The toolkit runs the shortcuts of the window it takes for the active one alone.
    if (const QWidget* active = QApplication::activeWindow()) return active == this;
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus == windowHandle() && focus->isActive();
}

void frmMenu::clickShortcutButton(const QKeyEvent& key) {
    // Without a window manager the keys reach the window under the pointer, which the toolkit
    // may not take for the active one: its shortcut button is clicked here as the toolkit would,
    // shown and enabled, with Alt and the key, the keypad's too; a key two buttons share clicks
    // neither.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key())));
    QPushButton* found = nullptr;
    for (QPushButton* b : std::as_const(btnArray)) {
        if (!b->isVisible() || !b->isEnabled() || QKeySequence::mnemonic(b->text()) != pressed) continue;
        if (found) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            return;
        }
        found = b;
    }
    if (found && !found->isDown()) found->animateClick();
}

void frmMenu::giveKeyboardTo(int index) {
    if (index < 0 || index >= picButton.size()) return;
    picButton.at(index)->setFocus();
    // The toolkit tells a button that it got the keyboard only in the window it takes for the
    // active one; without a window manager the keys may reach another (the one under the
    // pointer). The button is then recorded and lit here, as its focus would.
    if (FocusBtn != index) buttonGotFocus(index);
}

void frmMenu::buttonGotFocus(int index) {
    FocusBtn = index;
    HoverButton(FocusBtn);
}

bool frmMenu::buttonEvent(int index, QEvent* event) {
    QLabel* const box = picButton.at(index);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (IsReady) HoverButton(index);
        return true;
    case QEvent::MouseButtonPress: {
        // A press given during a run (a menu it loads included) presses nothing, and its release
        // clicks nothing.
        if (givenDuringARun(static_cast<QMouseEvent*>(event)->timestamp())) return true;
        pressedBox_ = box;
        const MenuWatch watch(this);
        platform::pumpEvents();
        // The release may have come and run the button among the events let through.
        if (watch.sameMenu() && pressedBox_ == box) ShowButtonImage(index, 2, false);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click runs nothing.
        pressedBox_.clear();
        return true;
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A release clicks only the button its press came down on, in the menu shown then.
        const bool pressedHere = pressedBox_ == box;
        pressedBox_.clear();
        // A release that comes during a run clicks nothing.
        if (!pressedHere || givenDuringARun(me->timestamp())) return true;
        const OneStep step(player_);
        ShowButtonImage(index, 1, false);
        if (me->button() == Qt::LeftButton && box->rect().contains(me->position().toPoint())) runButtonStep(index);
        return true;
    }
    case QEvent::FocusIn:
        buttonGotFocus(index);
        return false;
    case QEvent::ShortcutOverride: {
        // A key with Alt is a shortcut, taken by the shortcut button unless it is a repeat of a
        // held key or comes during a run: that is taken here, where it runs nothing.
        auto* ke = static_cast<QKeyEvent*>(event);
        if (!(ke->modifiers() & Qt::AltModifier)) return false;
        const bool ownPress = player_.keys.press(ke->key(), ke->timestamp(), ke->isAutoRepeat());
        if (ownPress && !givenDuringARun(ke->timestamp())) {
            if (toolkitRunsShortcuts()) return false;
            clickShortcutButton(*ke);
        }
        event->accept();
        return true;
    }
    case QEvent::KeyPress: return buttonKey(index, static_cast<QKeyEvent*>(event));
    default: return false;
    }
}

bool frmMenu::buttonKey(int index, QKeyEvent* ke) {
    const int last = BtnCnt();
    if (last < 0) return false;
    switch (ke->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        // While the menu loads the keyboard stays where the load puts it.
        if (!IsReady) return true;
        // The key came to the button that has the keyboard, whether or not it was told so.
        FocusBtn = index;
        const bool back = ke->key() == Qt::Key_Left || ke->key() == Qt::Key_Up;
        if (back)
            giveKeyboardTo(FocusBtn <= 0 || FocusBtn > last ? last : FocusBtn - 1);
        else
            giveKeyboardTo(FocusBtn >= last || FocusBtn < 0 ? 0 : FocusBtn + 1);
        return true;
    }
    default: break;
    }
    // Keys with Alt or Ctrl are the shortcuts' and the window's.
    if (ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    const QString text = ke->text();
    const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('1') && text.at(0) <= QLatin1Char('8');
    if (!enter && !digit) return false;
    // One press, one run: the repeats of a held key run nothing. A press that comes during a run
    // (a menu it loads included) runs nothing either.
    const bool ownPress = player_.keys.press(ke->key(), ke->timestamp(), ke->isAutoRepeat());
    if (!ownPress || givenDuringARun(ke->timestamp())) return true;
    const OneStep step(player_);
    const MenuWatch watch(this);
    if (enter) {
        ShowButtonImage(index, 2, false);
        runButtonStep(index);
        platform::pumpEvents();
        if (watch.sameMenu()) ShowButtonImage(index, 1, false);
        return true;
    }
    const int target = text.at(0).unicode() - '1';
    if (target <= last && target < picButton.size()) {
        giveKeyboardTo(target);
        platform::pumpEvents();
    }
    if (watch.sameMenu()) runButtonStep(target);
    return true;
}

}  // namespace brisvan
