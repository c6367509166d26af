#pragma once
// The designer's start-up routine.
#include <QPointer>
#include <QString>
#include <memory>

namespace tintforge {

class frmMain;
class frmSplash;

struct Designer {
    std::unique_ptr<frmMain> main;
    QPointer<frmSplash> splash;
};

// Shows the splash, loads the main window with its first document and arms the splash's
// start-up timer; the program then lives in the event loop.
Designer Main(const QString& commandText, int startupTimerMs = 200);

}  // namespace tintforge
