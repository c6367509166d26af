#pragma once
// Windows a test leaves behind.
#include <QStringList>

namespace testkit {

// Deletes every top-level window now, with the windows already marked for deletion.
void closeAllWindows();
// The top-level windows still alive, a window only marked for deletion among them.
QStringList openWindows();

}  // namespace testkit
