#pragma once
// The choice of display system, made before the application object exists, the display
// server's clock, and the wait for windows it shows again.

#include <QList>
#include <QString>

class QWindow;

namespace platform {

// Shaped, self-placed windows need X11: under Wayland with XWayland at hand, the program
// runs on X11. A platform the user has chosen (QT_QPA_PLATFORM) is left alone. True when the
// choice was made here: the caller takes it back once the application object exists, so that
// programs started later choose for themselves.
bool preferX11ForShapedWindows();

// The display the running application's windows go to: $DISPLAY under X11, $WAYLAND_DISPLAY
// under Wayland; empty for a platform without one (offscreen).
QString currentDisplayName();

// The display server's clock, in the milliseconds of the time stamps its input carries.
class DisplayClock {
public:
    virtual ~DisplayClock() = default;
    // The server's time now (a round trip to it); 0 where there is no server to ask (offscreen).
    virtual unsigned long now() = 0;
};

DisplayClock& displayClock();
// Installs a clock (nullptr restores the display's); returns the one it replaces.
DisplayClock* installDisplayClock(DisplayClock* clock);

// Windows the server is showing again (restored from a minimise): lets through every event but
// the user's input until each of `windows` is on the screen, painted, or `limitMs` has passed.
// Their paint comes at once instead of at the caller's next event pass.
void paintWhenShown(const QList<QWindow*>& windows, int limitMs);

}  // namespace platform
