#pragma once
// frmColors, the colour chooser that opens under the toolbar's colour buttons: standard and
// custom swatches, and in define mode a gradient, red, green and blue boxes, Add and Pick.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "menu_editor/document/color_chooser.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace menuloom {

class frmClrPick;

struct ColorChooserOpening {
    menufile::ColorValue chosenColor = 0;                              // ChosenColor
    std::array<menufile::ColorValue, kCustomSwatches> customColors{};  // CustomColors
    QPoint popupTopLeft;  // PopupLeft, PopupTop, in screen pixels
    QImage background;    // the active menu's background, for Pick; null: Pick is off
};

struct ColorChooserResult {
    menufile::ColorValue chosenColor = 0;  // the opening colour unless a swatch or OK chose one
    std::array<menufile::ColorValue, kCustomSwatches> customColors{};  // changed by OK only
};

class frmColors : public QWidget {
    Q_OBJECT
public:
    frmColors(const ColorChooserOpening& opening, QWidget* owner = nullptr);
    ~frmColors() override;

    // Runs once when the popup closes, whatever closed it.
    std::function<void(const ColorChooserResult&)> onClosed;
    // Runs as the Color Picker loads.
    std::function<void()> onPickerLoad;

    std::array<QLabel*, kStandardSwatches + kCustomSwatches> Label1{};  // the swatches
    QPushButton* Command1;                 // "&Define Custom Colors"
    QLabel* Picture1;                      // the gradient
    QLabel* Label2;                        // preview
    std::array<QLineEdit*, 3> Text1{};     // red, green, blue
    std::array<QScrollBar*, 3> VScroll1{};
    QPushButton* Command2;                 // "&Add"
    QPushButton* Command4;                 // "&Pick"
    std::array<QPushButton*, 2> Command3{};  // "&OK", "&Cancel"

    void Label1_MouseDown(int index);
    void Label1_MouseUp(int index);
    void Command1_Click();
    void Picture1_MouseDown(QPoint at);  // in the gradient's pixels
    void Command2_Click();
    void Command3_Click(int index);
    void Command4_Click();
    // The Color Picker's answer: the colour goes into the three boxes.
    void pickedColor(menufile::ColorValue colour);

    int selectedSwatch() const { return selected_; }
    bool defineMode() const { return defineMode_; }
    bool gradientReady() const { return gradientRow_ >= kGradientSize.height(); }
    // The gradient timer's tick: paints the next row, and shows the gradient after the last.
    void paintGradientRow();
    bool pickInProgress() const { return picker_ != nullptr; }
    menufile::ColorValue boxesColor() const;
    menufile::ColorValue swatchColor(int index) const { return swatchColors_[index]; }
    frmClrPick* colorPicker() const { return picker_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void setSwatchColor(int index, menufile::ColorValue colour);
    void select(int index);
    void setBoxes(menufile::ColorValue colour);
    void boxChanged(int n);

    ColorChooserResult result_;
    std::array<menufile::ColorValue, kStandardSwatches + kCustomSwatches> swatchColors_{};
    QImage background_;
    QImage gradient_;
    QTimer* gradientTimer_;
    frmClrPick* picker_ = nullptr;
    QLabel* Label4_;  // "Creating Color Gradient..."
    menufile::ColorValue current_ = 0;
    int selected_ = kNoSwatch;
    bool defineMode_ = false;
    bool addedSincePress_ = false;
    int gradientRow_ = -1;  // the next row to paint; -1 before define mode
    std::array<int, 3> lastValid_{};
    bool checking_ = false;
    bool closed_ = false;
};

// Shows the chooser without waiting for it; onClosed runs once when it closes.
frmColors* showColorChooser(QWidget* owner, const ColorChooserOpening& opening,
                            std::function<void(const ColorChooserResult&)> onClosed);

}  // namespace menuloom
