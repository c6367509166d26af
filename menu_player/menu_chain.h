#pragma once
// Going back up the chain of menu windows when a button names a menu that is already open.
#include <QString>
#include <vector>

namespace brisvan {

// An open menu window: the menu it shows and the menu of the window that opened it.
struct OpenMenu {
    QString tag;
    QString loadedBy;
};

struct MenuChainStep {
    enum Kind {
        OpenMenuFile,  // the menu is not open up the chain: open it
        SameMenu,      // the button names its own window's menu: the change sound only
        GoBack,        // close the windows in between, bring back the target
    } kind = OpenMenuFile;
    int target = -1;          // GoBack: the window showing the menu
    std::vector<int> closed;  // GoBack: the windows in between, nearest first
    bool operator==(const MenuChainStep&) const = default;
};

// Names compare without regard to case. The walk follows each window's opener from self and ends
// at the menu, at a window no open window is the opener of, or at a window already passed.
MenuChainStep menuChainStep(const std::vector<OpenMenu>& windows, int self, const QString& menu);

}  // namespace brisvan
