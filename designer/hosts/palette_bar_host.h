#pragma once
// What the tool-palette bar asks of the main window.

namespace tintforge {

class PaletteBarHost {
public:
    virtual ~PaletteBarHost() = default;
    // The check mark of the View > Tool Palettes item at a display position (mnuView(p)):
    // the stored truth of which palettes are expanded.
    virtual bool viewItemChecked(int position) const = 0;
    virtual void setViewItemChecked(int position, bool checked) = 0;
    virtual bool mainWindowMinimized() const = 0;
    virtual bool mainWindowVisible() const = 0;
    // The height of the document area, in twips.
    virtual int clientAreaHeightTwips() const = 0;
    // A maximised active child window goes back to its normal size.
    virtual void restoreMaximizedChild() = 0;
    // Docks the bar on the right (4) or at the bottom (2); the status bar is hidden at the
    // bottom and shown on the right when View > Status Bar is checked.
    virtual void dockPaletteBar(int align) = 0;
    // mnuOrientation(Index) takes the check mark, mnuOrientation(3 - Index) loses it.
    virtual void checkOrientationItem(int Index) = 0;
};

}  // namespace tintforge
