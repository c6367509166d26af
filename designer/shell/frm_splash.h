#pragma once
// The splash window: topmost while the designer starts; its start-up timer opens the tip and
// guide windows and closes it.
#include <QTimer>
#include <QWidget>

namespace tintforge {

class frmMain;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    // Arms the start-up timer; its first tick runs the main window's start-up tick and closes the splash.
    void armStartupTimer(frmMain* main, int milliseconds);
    void Timer1_Timer();
    QTimer Timer1;

private:
    frmMain* main_ = nullptr;
};

}  // namespace tintforge
