// The settings file and the desktop font smoothing around a run.
#include <QAction>

#include "designer/shell/frm_main.h"
#include "designer/shell/program_info.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace tintforge {

void frmMain::INI_Load() {
    const QString path = platform::joinPath(platform::programFolder(), kProgramTitle + QStringLiteral(".ini"));
    const auto lines = platform::readTextLines(path);
    const bool unwritten = !lines || lines->isEmpty() || lines->first() == QStringLiteral("INI Unwritten Yet");
    if (!unwritten) return;
    // First start: the defaults this run works with.
    state.FirstRun = true;
    state.UndoLevels = 5;
    state.UndoLevelsNext = 5;
    state.ShowTips = 1;
    state.SkinShowDesc = 1;
    state.SkinHideOnLoad = 1;
    state.TplShowDesc = 1;
    state.TplHideOnLoad = 1;
    state.JPEGQuality = 90;
    state.UseBtnType = 0;
    state.UseOpti = -1;
}

void frmMain::INI_Save() {
    // Writing the settings file arrives with the settings file; the shutdown calls this once.
    ++settingsWrites_;
}

void frmMain::ScreenFontSmooth(int OnState) {
    // Text drawn into pictures is never smoothed; the switch is the designer's own setting.
    fontSmoothCalls_ << OnState;
}

}  // namespace tintforge
