#pragma once
// The busy dialog of a long pixel operation: stage caption, percentage, a small animation and
// the button that asks the operation to stop. Modeless, owned by the main window, which stays
// disabled while the dialog is loaded (from construction to unload()); the main window given the
// keyboard meanwhile passes it to the dialog.
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWindow;

namespace render::ui {

// What a click on the busy dialog's button asks for: what the button said when it went down.
enum class ButtonAsk {
    Cancel,       // "&Cancel": the operation ends
    StopTexture,  // "&Stop": the texture being generated ends, the operation goes on
};

class frmWait : public QWidget {
    Q_OBJECT
public:
    // Load: the owner's icon, animation frame 0, centred on the screen, owner disabled.
    explicit frmWait(QWidget* owner);

    QLabel* Label1 = nullptr;       // stage caption
    QLabel* Label2 = nullptr;       // percentage text
    QPushButton* Command1 = nullptr;  // "&Cancel" (texture generation shows "&Stop")
    QLabel* Image1 = nullptr;       // the current animation frame
    std::array<QPixmap, 5> imgAnimate;
    QTimer Timer1;

    // Called by the button before the dialog unloads itself: sets the stop flag.
    std::function<void(ButtonAsk)> onStop;

    // The button's caption from now on, painted at once and kept with the display server's time
    // at which the screen shows it.
    void setButtonCaption(const QString& text);
    // What the screen showed on the button at a time of the display server's clock (0: now).
    QString captionAt(unsigned long time) const;

    // Unload: hidden, one event pass, owner enabled again with the keyboard given back to the
    // control that had it at the load, then deleted later. Runs once; unloaded() is emitted
    // before the deletion is queued. For a second from its start, the owner minimised (by a window
    // manager, with the dialog as it goes) comes back.
    void unload();
    bool isUnloading() const { return unloading_; }
    // The animation frame shown, 0 to 4.
    int frame() const { return frame_; }

    void Command1_Click();
    void Timer1_Timer();

signals:
    void unloaded();

protected:
    // Neither the window manager's close nor Escape unload the dialog: only the button does.
    void closeEvent(QCloseEvent* event) override;
    // Minimised all the same by a window manager, it comes back at once.
    void changeEvent(QEvent* event) override;
    // The button's keys, decided by their time stamps; the owner's activation.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrame(int k);
    // Alt with a letter: the button's shortcut when the caption at the key's time has it.
    bool mnemonicKey(const QKeyEvent& key);
    // A key the server sent the main window while the dialog shows: the button's keys go to it.
    bool ownerKey(QKeyEvent* key);

    QPointer<QWidget> owner_;
    QPointer<QWidget> ownerFocus_;  // the owner's control with the keyboard at the load
    QPointer<QWindow> ownerWindow_;  // the owner's window on the display
    int counter_ = 0;
    int frame_ = 0;
    bool unloading_ = false;
    QString pressedCaption_;  // the button's caption when it last went down
    std::optional<QString> pressCaption_;  // the caption at the time of the key or press now pressing it
    std::vector<std::pair<unsigned long, QString>> captions_;  // each caption from the server time it showed
};

}  // namespace render::ui
