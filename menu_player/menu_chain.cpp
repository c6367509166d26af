/*
 * Decides what opening a menu from a window means: the window's own menu, a return to a window
 * further up its chain of openers, or a new load. The walk follows each window's loadedBy name to
 * the window showing that menu, comparing names without regard to case.
 */
#include "menu_chain.h"

#include <algorithm>

namespace brisvan {
namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Gives the first window not yet passed whose tag matches the name, or -1 when there is none.
int windowShowing(const std::vector<OpenMenu>& windows, const QString& name, const std::vector<bool>& passed) {
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (!passed[i] && sameName(windows[i].tag, name)) return static_cast<int>(i);
    return -1;
}

}  // namespace

MenuChainStep menuChainStep(const std::vector<OpenMenu>& windows, int self, const QString& menu) {
    MenuChainStep step;
    // An out-of-range self returns the step exactly as it was constructed.
    if (self < 0 || self >= static_cast<int>(windows.size())) return step;
    if (sameName(windows[static_cast<std::size_t>(self)].tag, menu)) {
        step.kind = MenuChainStep::SameMenu;
        return step;
    }
    // Marking windows as passed lets the walk visit each window at most once, so opener names that
    // form a loop cannot keep it going.
    std::vector<bool> passed(windows.size(), false);
    passed[static_cast<std::size_t>(self)] = true;
    QString opener = windows[static_cast<std::size_t>(self)].loadedBy;
    std::vector<int> between;
    while (!opener.isEmpty()) {
        const int w = windowShowing(windows, opener, passed);
        if (w < 0) break;
        // Example: B was loaded by A and C by B; from C, opening A passes B first, so the result
        // is GoBack with target A and B among the windows to close.
        if (sameName(windows[static_cast<std::size_t>(w)].tag, menu)) {
            step.kind = MenuChainStep::GoBack;
            step.target = w;
            step.closed = between;
            return step;
        }
        passed[static_cast<std::size_t>(w)] = true;
        between.push_back(w);
        opener = windows[static_cast<std::size_t>(w)].loadedBy;
    }
    return step;
}

}  // namespace brisvan
