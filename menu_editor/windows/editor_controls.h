#pragma once
// The controls of the editor's main window, named as the window's routines read them. The main
// window holds them privately and gives each its name as object name, by which tests find them.
#include <array>

class QAction;
class QMenu;

namespace menuloom {

class EditorToolbar;
class StatusLine;

struct EditorControls {
    // File menu; mnuMenuName the menu list.
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuClose = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr,
            *mnuExit = nullptr;
    std::array<QAction*, 20> mnuMenuName{};
    // Edit and Tools menus.
    QAction *mnuUndo = nullptr, *mnuRedo = nullptr, *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr;
    QAction *mnuMenuProps = nullptr, *mnuBtnProps = nullptr, *mnuInsertBtn = nullptr, *mnuDelete = nullptr,
            *mnuFindControls = nullptr, *mnuToolTips = nullptr, *mnuDTips = nullptr;
    QMenu* mnuScrPos = nullptr;
    std::array<QAction*, 11> mnuScreenPos{};
    // Window and Help menus.
    QAction *mnuCascade = nullptr, *mnuTile = nullptr, *mnuArrIcons = nullptr;
    QAction *mnuHelpContents = nullptr, *mnuHelpSearch = nullptr, *mnuGotoWeb = nullptr, *mnuFeedback = nullptr,
            *mnuAbout = nullptr;

    // The picture toolbar with the text format row, and the status line.
    EditorToolbar* Picture1 = nullptr;
    StatusLine* Picture2 = nullptr;
};

}  // namespace menuloom
