#pragma once
// The splash window, topmost while the designer starts, and in its second use the About box,
// where a starburst of coloured rays plays over the artwork until the close button is clicked.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;
class QToolButton;

namespace tintforge {

class frmMain;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The load: centred on the screen, version labels filled, Timer2 started.
    explicit frmSplash(QWidget* parent = nullptr);

    // Arms the start-up timer; its first tick runs the main window's start-up tick and closes the splash.
    void armStartupTimer(frmMain* main, int milliseconds);
    // Turns the loaded window into the About box (long notice, close button) and shows it modally.
    void showAsAboutBox();
    // The full legal notice is what marks the About box.
    bool isAboutBox() const;

    void Timer1_Timer();
    // Starts the starburst in the About box; on the splash it only stops.
    void Timer2_Timer();
    void Timer3_Timer();
    void Picture2_Click(int Index);
    // Any mouse button released at (x, y), in pixels.
    void Form_MouseUp(int x, int y);
    // One round of the animation: rays until one runs its full length; stops once the stop flag is set.
    void starburstTick();

    // The artwork, with the rays painted so far; drawn on first use (its text needs fonts, which the
    // splash does not look up before it first paints).
    const QImage& picture() const;
    bool stopFlag() const { return stop_; }
    bool colourMode() const { return colourMode_; }

    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;
    // Drives the starburst between rounds, so that events are heard after every full ray.
    QTimer starburstTimer;
    std::array<QLabel*, 2> Label1{};
    QLabel* lblCopyright = nullptr;
    QLabel* lblFullCopyright = nullptr;
    QToolButton* Picture2 = nullptr;  // element 0: the close button

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void RunStarburst();
    void centre();

    frmMain* main_ = nullptr;
    mutable QImage picture_;
    QImage snapshot_;
    QRgb background_ = 0;
    bool stop_ = false;
    bool colourMode_ = false;
};

// Help > "&About Tintforge...": the About box, modal, owned by owner.
void showAboutBox(QWidget* owner);

}  // namespace tintforge
