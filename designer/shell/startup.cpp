#include "startup.h"

#include "designer/shell/frm_get_start.h"
#include "designer/shell/frm_main.h"
#include "designer/shell/frm_splash.h"
#include "designer/shell/frm_tip.h"
#include "platform/events.h"
#include "platform/folders.h"
#include "platform/screen.h"
#include "platform/basic_types.h"

namespace tintforge {

using platform::Integer;

Designer Main(const QString& commandText, int startupTimerMs) {
    Designer d;
    // The splash needs nothing of the main window: it shows before the main window is built.
    d.splash = new frmSplash;
    d.splash->show();
    platform::pumpEvents();
    d.main = std::make_unique<frmMain>();
    RunState& state = d.main->state;
    state.TwipsPerPixel = static_cast<Integer>(platform::screen().twipsPerPixelX());
    state.ShowTips = 1;
    d.main->helpFile = platform::joinPath(platform::programFolder(), QStringLiteral("Tintforge.html"));
    d.splash->raise();
    d.main->splashWindow = d.splash.data();
    platform::pumpEvents();
    d.main->MDIForm_Load(commandText);
    platform::pumpEvents();
    d.splash->armStartupTimer(d.main.get(), startupTimerMs);
    return d;
}

void frmMain::startupTimerTick() {
    if (state.ShowTips == 1) mnuHelpTip_Click();
    if (state.FirstRun) mnuGetStart_Click();
    if (mnuTogFontSmt->isChecked()) ScreenFontSmooth(2);
}

namespace {

// A help window just opened goes beside the other one when that is on the screen, so that
// neither hides the other.
void placeBesideOther(QWidget& opened, const QWidget* other) {
    if (!other || !other->isVisible()) return;
    opened.move(besideHelpWindow(other->frameGeometry(), opened.frameGeometry().size(), platform::screen().sizePixels()));
}

}  // namespace

// An open window is brought to the front rather than opened twice.
void frmMain::mnuHelpTip_Click() {
    frmTip* tip = findChild<frmTip*>();
    const bool opened = !tip;
    if (!tip) tip = new frmTip(this, state.ShowTips);
    tip->setModal(false);
    tip->show();
    if (opened) placeBesideOther(*tip, findChild<frmGetStart*>());
    tip->raise();
}

void frmMain::mnuGetStart_Click() {
    frmGetStart* guide = findChild<frmGetStart*>();
    const bool opened = !guide;
    if (!guide) guide = new frmGetStart(this);
    guide->setModal(false);
    guide->show();
    if (opened) placeBesideOther(*guide, findChild<frmTip*>());
    guide->raise();
}

}  // namespace tintforge
