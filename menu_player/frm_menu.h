#pragma once
// frmMenu: one menu on screen, a borderless window cut to the shape of its background.
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "held_keys.h"
#include "menu_controls.h"
#include "platform/file_lookup.h"
#include "platform/ui.h"
#include "player_end.h"
#include "player_menu.h"
#include "player_sounds.h"
#include "window_shape.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace brisvan {

// What the player shares between its windows; main owns it and hands it to each window.
struct PlayerState {
    QString PlayerFolder;
    QString PendingMenu;
    QString driveRoot;  // mount point of the player's drive
    // The keys held down, whichever window the keyboard is on; every release reaches them.
    HeldKeys keys{};
    KeyReleases releases{keys};
    // Button runs under way in any window: while one is, no input starts anything.
    int runsUnderWay = 0;
    // The display server's time when the last of them began and ended (0 unknown): input stamped
    // in between was given meanwhile, wherever it waited.
    unsigned long runBeganAt = 0, runEndedAt = 0;
    // Said by whatever ends the player; main's event loop ends with it.
    PlayerEnd end{};
};

// The property of a picture button holding the path of the image its last state change loaded.
inline constexpr char kPictureTag[] = "pictureTag";

class frmMenu final : public QWidget, private MenuControls {
    Q_OBJECT
public:
    enum class LoadOutcome { Shown, Closed, PlayerEnds };

    explicit frmMenu(PlayerState& player);
    ~frmMenu() override;

    // The window's Load: message switches, the off-window shortcut buttons, then the first menu.
    LoadOutcome Load();
    // Loads the bare menu file name from the player's folder, replacing what the window shows.
    LoadOutcome LoadMenuFile(const QString& MenuFile);
    // Moves and sizes the window to its background at screen position pos (0 to 10).
    void PlaceMenu(int pos);

    int BtnCnt() const { return menu_.BtnCnt(); }

    // The menu file the window shows; windows are found by it.
    QString tag() const { return tag_; }
    bool isReady() const { return IsReady; }
    // Not closed: a closed window stays, hidden, until no handler lets events through.
    bool isOpen() const { return !closed_; }
    const PlayerMenu& menu() const { return menu_; }
    const QImage& background() const { return background_; }
    const MessageSwitches& switches() const { return switches_; }

    // The buttons' images, accessory and keyboard.
    void ShowButtonImage(int Index, int State, bool withAccessory);
    void HoverButton(int Index);
    void ShowAccessory(int Index);
    void CheckButtonImages();
    void AnimateButton(int Index);
    int focusButton() const { return FocusBtn; }
    int lastHover() const { return LastHover; }
    const PlayerButton* button(int Index) const;

    // Runs button Index as its click does, as one step; an index past the last button plays its
    // click sound only.
    void RunButton(int Index);
    // A button's run is under way in one of the player's windows.
    bool runUnderWay() const { return player_.runsUnderWay > 0; }
    // Input with the time stamp `stamp` (0 none) comes during a run, or was given during one and
    // waited until it ended.
    bool givenDuringARun(unsigned long stamp) const {
        return runUnderWay() || (stamp != 0 && stamp > player_.runBeganAt && stamp <= player_.runEndedAt);
    }
    // The menu file of the window that opened this one; empty for the first window.
    const QString& openedBy() const { return LoadedBy; }
    // The program a button with the restore flag launched, watched until it ends; 0 for none.
    long long launchedProcess() const { return LaunchedProcess; }

signals:
    // The player ends (its end said, once); every window of the player still there tells it.
    void playerEnds();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Timer1 the clock, Timer3 the button animation, Timer4 the caption, Timer5 watches the
    // program launched by a button with the restore flag.
    QTimer Timer1, Timer3, Timer4, Timer5;
    int AniRate = 0;
    int CaptionAni = 0;
    int Twipp = 15;
    QString LoadedBy;
    bool disablesOpener_ = false;  // the opener stays disabled while this window is open
    long long LaunchedProcess = 0;
    // A menu's pictures, each read once from its file; emptied when another menu loads.
    const QPixmap& pixmapFor(const QString& path);
    QHash<QString, QPixmap> pixmaps_;
    // The names of a menu's files, frames and sounds, each folder listed once; made anew with each
    // load.
    platform::FolderIndexes files_;
    PlayerSounds sounds() { return PlayerSounds(player_.PlayerFolder, files_); }
    // What a handler began with: the window, open, showing one menu. Events let through in the
    // middle of the handler may close the window or load another menu into it.
    class MenuWatch {
    public:
        explicit MenuWatch(const frmMenu* window) : window_(window), loads_(window->loads_) {}
        bool sameMenu() const { return window_->loads_ == loads_ && !window_->closed_; }

    private:
        const frmMenu* window_;
        quint64 loads_;
    };
    // One step, from the input that starts a button's run until the run has ended (its sounds
    // played, its message closed, its program launched, its page or window shown, or the window
    // closed): input given meanwhile, in any of the player's windows, starts nothing, whether it
    // arrives during the run or waited for its end.
    class OneStep {
    public:
        explicit OneStep(PlayerState& player);
        ~OneStep();
        OneStep(const OneStep&) = delete;
        OneStep& operator=(const OneStep&) = delete;

    private:
        PlayerState& player_;
    };
    // The run of button Index inside a step already taken.
    void runButtonStep(int Index);
    void say(const QString& text, platform::MsgIcon icon);
    void playSync(const QString& path);

    void showNotices(const std::vector<PlayerNotice>& notices);
    void applyLayout();
    // A button of the menu being loaded shows its active image, silently, as if hovered: the next
    // button lit puts it back to up.
    void lightAsHovered(int index);
    // The buttons of the menu shown so far leave: hidden, taking no input, deleted when idle.
    void retireButtons();
    bool isRetired(const QObject* watched) const;
    // The keyboard goes to the button that had it last, or the default button.
    void focusMenuButton();
    // A window shown again after a load in place takes the keyboard.
    void takeKeyboardBack();
    void addButton(int n, const PlayerButton& b);
    void refreshClock();
    void fitClock();
    void captionTick();
    // The pointer moved to a point of the screen, over the background or the accessory text.
    void pointerMoved(QPoint screenPos);
    // Every other window of the player has gone, its exit sound played: this one is its last.
    bool lastWindow() const;
    // Says the player's end once the windows closed so far have played their exit sounds.
    void endAfterTheWindowsClosed();
    // The window that opened this one (LoadedBy) is enabled again.
    void enableOpener();
    // The last window of the chain of sub-menu windows that disable this one; this one without them.
    frmMenu* lastSubMenuWindow();

    void connectButtonTimers();
    bool buttonEvent(int index, QEvent* event);
    bool buttonKey(int index, QKeyEvent* event);
    // The keyboard goes to button `index` and the button knows it (FocusBtn, its active image).
    void giveKeyboardTo(int index);
    // A button got the keyboard: the focused button's record, and hovering it.
    void buttonGotFocus(int index);
    // A shortcut button's key went down: its run starts, its click to come.
    void shortcutPressed(int index);
    void shortcutClicked(int index);
    // The shortcut pressed runs nothing: its click is not to come, or to run nothing.
    void dropShortcutPressed();
    // Whether the toolkit runs this window's shortcuts: it takes it for the active one.
    bool toolkitRunsShortcuts() const;
    // Clicks the shortcut button of a key with Alt, as the toolkit does in the active window.
    void clickShortcutButton(const QKeyEvent& key);
    void animationTick();
    void watchLaunched();
    void runMenuAction(int index);
    void playClick(int index, bool sync);
    struct SubMenuOpening {
        bool disableOpener = true;
        bool changeSound = true;
    };
    void openSubMenu(int index, const QString& menu, bool inPlace, SubMenuOpening how);
    frmMenu* openMenuWindow(const QString& menu, bool disableOpener);

    PlayerState& player_;
    PlayerMenu menu_;
    QImage background_;
    MessageSwitches switches_;
    QString tag_;
    QString CurMenu;
    bool IsReady = false;
    // The buttons of the menu being loaded are in place and not ready yet: a press on the
    // background meanwhile was meant for the menu shown before, and drags nothing.
    bool loading_ = false;
    quint64 loads_ = 0;   // menus loaded into the window: each replaces the buttons
    LoadOutcome lastLoad_ = LoadOutcome::Shown;
    bool closed_ = false;  // the window has closed; it is deleted once idle
    bool gone_ = false;    // closed, and its exit sound played
    bool keptKeyboard_ = false;  // the window was on show when a load hid it
    QList<QPointer<QWidget>> retired_;
    bool RgnApplied = false;
    bool painted_ = false;  // the window has painted once; the clock is measured from then on
    bool handlingMove_ = false;
    CaptionScroller captionScroller_;
    DragTracker drag_;
    int FocusBtn = 0;
    int LastHover = -1;
    bool hoverBusy_ = false;
    // The button a mouse button went down on; only its own release clicks it.
    QPointer<QLabel> pressedBox_;
    // The shortcut button a key has pressed, whose click is to come, and the step its run takes
    // from that key on; none once the window is disabled or loads another menu.
    std::optional<int> shortcutPressed_;
    std::unique_ptr<OneStep> shortcutStep_;
};

}  // namespace brisvan
