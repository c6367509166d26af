#pragma once
// "Tip of the Day": one line of the tips file at a time.
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;

namespace tintforge {

class frmTip : public QDialog {
    Q_OBJECT
public:
    // showTips is the switch the check box keeps (1 on, 0 off).
    frmTip(QWidget* parent, short& showTips);
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;

private:
    void showNextTip();
    QStringList tips_;
    int current_ = 0;
};

class frmGetStart : public QDialog {
    Q_OBJECT
public:
    explicit frmGetStart(QWidget* parent);
};

}  // namespace tintforge
