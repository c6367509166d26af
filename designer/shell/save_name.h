#pragma once
// Asking for the name a file is saved under.
#include <QString>
#include <functional>

#include "platform/ui.h"

class QWidget;

namespace tintforge {

// Shows the save dialog. fixName may change the chosen name (an ending added or replaced); the
// dialog asked about replacing only the name it was given, so a file that the changed name would
// replace is asked about here, and No shows the dialog again. Empty when cancelled.
QString askSaveName(QWidget* parent, platform::FileDialogRequest request,
                    const std::function<QString(const QString&)>& fixName);

}  // namespace tintforge
