// Going back up the chain of open menu windows always ends.
#include <gtest/gtest.h>

#include "menu_player/menu_chain.h"

using namespace brisvan;

namespace {

// One lookup: each window is given as its menu and the menu that opened it (empty for the first),
// `self` is the index of the asking window and `menu` the name a button asks for.
struct Case {
    const char* name;
    std::vector<OpenMenu> windows;
    int self;
    QString menu;
    MenuChainStep expected;
};

// Expected GoBack to window `target`, closing the windows in `closed` on the way; e.g. self 2 with
// target 0 closes {1}, the window between them.
MenuChainStep back(int target, std::vector<int> closed = {}) {
    return {MenuChainStep::GoBack, target, std::move(closed)};
}
// Steps that go back to no window carry target -1 and nothing to close.
const MenuChainStep kOpen{MenuChainStep::OpenMenuFile, -1, {}};
const MenuChainStep kSame{MenuChainStep::SameMenu, -1, {}};

}  // namespace

TEST(MenuChain, TheWalkFindsTheMenuUpTheChainOrEnds) {
    // The cycle cases check that the walk ends: x and y name each other as opener, so from z the
    // walk must stop instead of looping and answer OpenMenuFile, as it does for a window that
    // opened itself and for an index (3) past the list's end.
    const Case cases[] = {
        {"main then A, back to main", {{"brisvan.mnu", ""}, {"a.mnu", "brisvan.mnu"}}, 1, "brisvan.mnu", back(0)},
        {"names compare without case", {{"Brisvan.MNU", ""}, {"a.mnu", "brisvan.mnu"}}, 1, "BRISVAN.mnu", back(0)},
        {"back over a window in between",
         {{"brisvan.mnu", ""}, {"a.mnu", "brisvan.mnu"}, {"b.mnu", "a.mnu"}},
         2,
         "brisvan.mnu",
         back(0, {1})},
        {"a menu not open at all", {{"brisvan.mnu", ""}, {"a.mnu", "brisvan.mnu"}}, 1, "c.mnu", kOpen},
        {"a button naming its own menu", {{"brisvan.mnu", ""}, {"a.mnu", "brisvan.mnu"}}, 1, "A.mnu", kSame},
        {"open, but not up this window's chain",
         {{"brisvan.mnu", ""}, {"a.mnu", "other.mnu"}, {"c.mnu", "brisvan.mnu"}},
         1,
         "c.mnu",
         kOpen},
        {"openers that point at each other",
         {{"x.mnu", "y.mnu"}, {"y.mnu", "x.mnu"}, {"z.mnu", "x.mnu"}, {"goal.mnu", ""}},
         2,
         "goal.mnu",
         kOpen},
        {"a window that opened itself", {{"x.mnu", "x.mnu"}, {"goal.mnu", ""}}, 0, "goal.mnu", kOpen},
        {"no such window", {{"brisvan.mnu", ""}}, 3, "brisvan.mnu", kOpen},
    };
    for (const Case& c : cases) EXPECT_EQ(menuChainStep(c.windows, c.self, c.menu), c.expected) << c.name;
}
