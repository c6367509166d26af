#pragma once
// frmClrTrans, the popup list of transparency colours: "No Transparency" and six pure colours.
#include <QWidget>
#include <array>
#include <functional>

#include "menu_editor/document/transparency_rows.h"

class QLabel;

namespace menuloom {

struct TransparencyOpening {
    int chosenTransColor = -1;             // ChosenTransColor
    menufile::ColorValue chosenColor = 0;  // ChosenColor: what a close without a press hands back
    QPoint popupTopLeft;                   // PopupLeft, PopupTop, in screen pixels
};

class frmClrTrans : public QWidget {
    Q_OBJECT
public:
    frmClrTrans(const TransparencyOpening& opening, QWidget* owner = nullptr);

    // Runs once when the popup closes, whatever closed it, with the choice as it then stands.
    std::function<void(const TransparencyChoice&)> onClosed;

    std::array<QLabel*, kTransparencyRows> Label1{};  // swatches
    std::array<QLabel*, kTransparencyRows> Label5{};  // gaps
    std::array<QLabel*, kTransparencyRows> Label2{};  // names
    std::array<QLabel*, kTransparencyRows> Label3{};  // colour texts
    QLabel* Label4;                                   // the highlight bar

    void Row_MouseDown(int row);
    void Row_MouseUp(int row);
    int chosenRow() const { return row_; }
    const TransparencyChoice& choice() const { return choice_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void markRow(int row);
    int rowOf(QObject* label) const;

    TransparencyChoice choice_;
    int row_ = 0;
    bool closed_ = false;
};

// Shows the popup without waiting for it; onClosed runs once when it closes.
frmClrTrans* showTransparencyChooser(QWidget* owner, const TransparencyOpening& opening,
                                     std::function<void(const TransparencyChoice&)> onClosed);

}  // namespace menuloom
