#pragma once
// The controls of a menu window, named as the window's routines read them. The window holds them
// privately and gives each its name as object name, by which tests find them.
#include <QList>

class QLabel;
class QPushButton;

namespace brisvan {

struct MenuControls {
    QList<QLabel*> picButton;    // picButton0.. : the buttons' pictures
    QList<QPushButton*> btnArray;  // btnArray0.. : the off-window shortcut keys
    QLabel* lblAccTxt = nullptr;
    QLabel* picAcc = nullptr;
    QLabel* lblTime[2] = {nullptr, nullptr};  // lblTime0 the time, lblTime1 the date
};

}  // namespace brisvan
