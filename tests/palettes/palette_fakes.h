/*
 * Shared helpers for the palette widget tests. FakeBarHost records what a PaletteBar asks of its
 * host, and ScriptedChooser feeds queued answers into a scripted Ui's colour dialog. mouse, click
 * and doubleClick deliver synthetic events straight to a widget with no real pointer. applyChecks
 * drives the bar's own click handler to collapse palettes whose check is off.
 */
#pragma once
// Stand-ins for the main window and the colour dialog, and mouse events sent straight to a
// widget.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "designer/shell/palettes/palette_order.h"
#include "designer/shell/palettes/palette_colours.h"
#include "designer/shell/palettes/palette_bar.h"
#include "platform/testing/scripted_ui.h"

namespace palettetest {

class FakeBarHost : public tintforge::PaletteBarHost {
public:
    FakeBarHost() {
        // Checks start from the default order rows, so a bar built on this host opens with the
        // same palettes checked as on a first start.
        const auto items = tintforge::paletteMenuItems(tintforge::paletteOrderRows());
        for (std::size_t p = 0; p < checks.size(); ++p) checks[p] = items[p].checked;
    }
    // Indexed by menu position, not palette index; the overrides use at(), so a position outside
    // 0..19 throws.
    std::array<bool, 20> checks{};
    bool minimized = false;
    bool visible = true;
    int clientTwips = 9000;
    // docks and orientationChecks keep every call in order, so tests can check both how often the
    // host was asked and with what.
    std::vector<int> docks;
    std::vector<int> orientationChecks;
    int restoredChildren = 0;

    bool viewItemChecked(int position) const override { return checks.at(static_cast<std::size_t>(position)); }
    void setViewItemChecked(int position, bool checked) override { checks.at(static_cast<std::size_t>(position)) = checked; }
    bool mainWindowMinimized() const override { return minimized; }
    bool mainWindowVisible() const override { return visible; }
    int clientAreaHeightTwips() const override { return clientTwips; }
    void restoreMaximizedChild() override { ++restoredChildren; }
    void dockPaletteBar(int align) override { docks.push_back(align); }
    void checkOrientationItem(int Index) override { orientationChecks.push_back(Index); }
};

// Answers the colour dialog of a scripted Ui with swatch values; an empty script answers Cancel.
class ScriptedChooser {
public:
    explicit ScriptedChooser(platform::fakes::ScriptedUi& ui) {
        // Hooks every Ui call but handles only colour dialogs, recording the start colour as a
        // swatch value before answering.
        ui.onCall = [this, &ui](const platform::fakes::UiCall& call) {
            if (call.kind != platform::fakes::UiCall::Colour) return;
            starts.push_back(tintforge::rgbValue(call.colour.red(), call.colour.green(), call.colour.blue()));
            if (answers.empty()) return;
            // Each dialog consumes one queued answer; a nullopt answer pushes an invalid QColor,
            // which chooseColour turns into nullopt.
            const auto a = answers.front();
            answers.pop_front();
            ui.colourAnswers.push_back(a ? tintforge::swatchDisplayColour(*a) : QColor());
        };
    }
    std::deque<std::optional<int32_t>> answers;
    std::vector<int32_t> starts;  // the colours the dialog started from
};

inline void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    // A release reports no held buttons and a move no acting button, as the platform reports for
    // these events.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(5, 5)) {
    mouse(w, QEvent::MouseButtonPress, button, at);
    mouse(w, QEvent::MouseButtonRelease, button, at);
}

// Press, release, double click, release: what a double click delivers.
inline void doubleClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(5, 5)) {
    click(w, button, at);
    mouse(w, QEvent::MouseButtonDblClick, button, at);
    mouse(w, QEvent::MouseButtonRelease, button, at);
}

// Collapses the palettes whose View item is unchecked, as the settings reader does.
inline void applyChecks(tintforge::PaletteBar& bar, FakeBarHost& host) {
    for (int p = 0; p < 20; ++p) {
        if (host.checks[static_cast<std::size_t>(p)]) continue;
        host.checks[static_cast<std::size_t>(p)] = true;
        // Loops over menu positions, and paletteAtPosition maps each one to its palette index
        // before the click.
        bar.PalBtn_Click(bar.paletteAtPosition(p));
    }
}

}  // namespace palettetest
