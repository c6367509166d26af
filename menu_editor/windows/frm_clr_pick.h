#pragma once
// frmClrPick, the "Color Picker": the menu's background picture; a click takes the colour under
// the pointer.
#include <QImage>
#include <QWidget>
#include <functional>

#include "menufile/menu_model.h"

class QLabel;

namespace menuloom {

class frmClrPick : public QWidget {
    Q_OBJECT
public:
    frmClrPick(const QImage& picture, QWidget* owner = nullptr);

    // The colour clicked; the window closes after it.
    std::function<void(menufile::ColorValue)> onPicked;
    // Runs when the window closes, picked or not.
    std::function<void()> onClosed;

    QLabel* Picture1;
    QLabel* Label2;  // preview under the pointer
    QLabel* Label1;  // the instruction

    void Picture1_MouseMove(QPoint at);
    void Picture1_MouseDown(QPoint at);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QImage picture_;
};

}  // namespace menuloom
