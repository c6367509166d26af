#pragma once
// The choice of display system, made before the application object exists.

namespace platform {

// Shaped, self-placed windows need X11: under Wayland with XWayland at hand, the program
// runs on X11. A platform the user has chosen (QT_QPA_PLATFORM) is left alone.
void preferX11ForShapedWindows();

}  // namespace platform
