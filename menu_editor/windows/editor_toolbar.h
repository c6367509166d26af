#pragma once
// Picture1, the editor's picture toolbar: two rows of flat picture buttons with their 3-D
// borders, the separators and dividers, and the font boxes of the text format row.
#include <QWidget>
#include <array>
#include <functional>

#include "menu_editor/document/toolbar_rules.h"

class QComboBox;
class QLabel;

namespace menuloom {

class EditorToolbar : public QWidget {
    Q_OBJECT
public:
    explicit EditorToolbar(QWidget* parent = nullptr);

    QLabel* Label2;    // font availability swatch
    QComboBox* Combo2;  // font name
    QComboBox* Combo1;  // font size
    std::array<QWidget*, 2> Image2{};  // hover areas around the two boxes

    // A click (press and release on one button), and the help text the pointer asks for.
    std::function<void(int)> onClick;
    std::function<void(int)> onHelp;
    std::function<void()> onSwatchClick;

    void SetBorder(int index, int position);
    const ToolBorders& borders() const { return borders_; }
    bool latched(int index) const { return borders_.latched(index); }
    void setLatched(int index, bool on) { borders_.setLatched(index, on); }
    bool toolEnabled(int index) const;
    // Paints the plain icon, enabled or disabled.
    void setToolEnabled(int index, bool on);
    void FuncBtnPal(int index, QRgb color);
    void setSwatch(const QColor& color);  // the font availability swatch
    QRect toolRect(int index) const;  // at its home position
    const QImage& picture(int index) const { return pictures_.at(index); }
    int PressedIndex = -1;
    // The button under a point of the strip, 0 for none.
    int toolAt(QPoint p) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor tone(LineTone t) const;

    IconStrips strips_;
    ToolLayout layout_;
    ToolBorders borders_;
    std::array<QImage, kToolCount + 1> pictures_{};
    std::array<bool, kToolCount + 1> enabled_{};
};

}  // namespace menuloom
