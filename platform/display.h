#pragma once
// The choice of display system, made before the application object exists.

namespace platform {

// Shaped, self-placed windows need X11: under Wayland with XWayland at hand, the program
// runs on X11. A platform the user has chosen (QT_QPA_PLATFORM) is left alone. True when the
// choice was made here: the caller takes it back once the application object exists, so that
// programs started later choose for themselves.
bool preferX11ForShapedWindows();

}  // namespace platform
