#pragma once
// The tool-palette bar ConBar: twenty palettes with painted headers and collapse buttons,
// flowed into columns, docked on the right (vertical) or at the bottom (horizontal), where a
// strip along its top edge resizes it.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

#include "designer/hosts/palette_bar_host.h"
#include "designer/shell/palettes/header_art.h"
#include "designer/shell/palettes/palette_layout.h"

class QFrame;
class QLabel;
class QTimer;

namespace tintforge {

// CoBlock(i): a palette; its header strip is painted from the tinted art.
class PaletteBlock : public QWidget {
    Q_OBJECT
public:
    explicit PaletteBlock(QWidget* parent = nullptr);
    void setArt(const QImage* art) { art_ = art; update(); }
    void setHeaderLook(HeaderLook look);
    HeaderLook headerLook() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* art_ = nullptr;
    HeaderLook look_ = HeaderLook::Expanded;
};

// PalBtn(i): the 13 x 13 collapse button.
class PaletteButton : public QWidget {
    Q_OBJECT
public:
    explicit PaletteButton(QWidget* parent = nullptr);
    void setArt(const QImage* art) { art_ = art; update(); }
    void setLook(ButtonLook look);
    ButtonLook look() const { return look_; }

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage* art_ = nullptr;
    ButtonLook look_ = ButtonLook::ExpandedUp;
};

class PaletteBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int PalMax = 19;
    static constexpr int kPaletteCount = PalMax + 1;

    explicit PaletteBar(PaletteBarHost& host, QWidget* parent = nullptr);
    ~PaletteBar() override;

    // Controls, named as the rest of the program reads them.
    std::array<PaletteBlock*, kPaletteCount> CoBlock{};
    std::array<PaletteButton*, kPaletteCount> PalBtn{};
    std::array<QLabel*, kPaletteCount> Label1{};  // titles
    QFrame* conDrag = nullptr;                    // drag strip of the horizontal bar
    std::array<QFrame*, 2> ConLine{};             // its grip lines
    QTimer* Timer2 = nullptr;                     // title blink
    QStringList lstPalOrd;                        // order table, "NN|Title|F" per palette

    // Start-up: each palette's expanded height, and the order table with each palette's display
    // position. Palettes are shown expanded until the settings collapse them.
    void recordExpandedHeights();
    void applyPaletteOrder(const QStringList& rows);

    // Tints the header art with the title-bar colour and paints every header expanded.
    void SkinPaletteHeaders();
    // Collapses palette Index when its View item is checked, else expands it; re-lays the bar
    // when it and the main window are visible.
    void PalBtn_Click(int Index);
    // Flows the palettes into columns; does nothing while a layout or drag runs or while the
    // main window is minimised.
    void UTL_SizeConBar();
    // 1 horizontal (bottom), 2 vertical (right).
    void mnuOrientation_Click(int Index);
    // View > Tool Palettes item at display position Index: toggle its palette and blink its title.
    void mnuView_Click(int Index);
    // View All (0) and Hide All (1).
    void mnuViewAll_Click(int Index);
    // Starts the blink of a palette's title (100 ms ticks, six of them).
    void startBlink(int palette);
    int BlinkPalette() const { return blinkPalette_; }
    bool blinking() const;

    // Docking as the settings file keeps it: 4 right, 2 bottom. Setting it docks the bar and
    // sizes it; the layout follows on the next resize or UTL_SizeConBar.
    int alignment() const { return orientation_ == BarOrientation::Horizontal ? 2 : 4; }
    void setAlignment(int align);
    BarOrientation orientation() const { return orientation_; }

    // The horizontal bar's remembered height in twips (its Tag), at least 28.
    int rememberedHeightTwips() const;
    void setRememberedHeightTwips(int twips);
    bool hasRememberedHeight() const { return rememberedHeight_.has_value(); }
    void setTwipsPerPixel(int twips) { twipsPerPixel_ = twips > 0 ? twips : 15; }
    int twipsPerPixel() const { return twipsPerPixel_; }

    // The layout guard (conDrag's Tag "", "A" or "D").
    enum class LayoutState { Idle, LayingOut, Dragging };
    LayoutState layoutState() const { return layoutState_; }

    int paletteAtPosition(int position) const;  // -1 when no row carries it
    int positionOfPalette(int palette) const;   // -1 when none
    int expandedHeight(int palette) const;      // as recorded at start-up
    // Whether the palette stands at its expanded height.
    bool paletteExpanded(int palette) const;
    const PaletteLayout& lastLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBarHeightTwips(int twips);
    void blinkTimerTick();
    void conDragMouseDown();
    void conDragMouseMove(int yPixels);
    void conDragMouseUp();

    PaletteBarHost& host_;
    QImage art_;
    BarOrientation orientation_ = BarOrientation::Vertical;
    PaletteLayout layout_;
    int twipsPerPixel_ = 15;
    LayoutState layoutState_ = LayoutState::Idle;
    std::array<int, kPaletteCount> expandedHeights_{};  // 0: none recorded
    std::array<int, kPaletteCount> positions_{};        // display position of each palette; -1 none
    std::optional<int> rememberedHeight_;  // twips; none until set
    int blinkPalette_ = 0;
    int blinkCount_ = 0;
};

}  // namespace tintforge
