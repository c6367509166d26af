#pragma once
// "Getting Started": the guide's pages, two lines of the guide file each.
#include <QDialog>

#include "designer/shell/tips.h"

class QLabel;
class QPushButton;

namespace tintforge {

class frmGetStart : public QDialog {
    Q_OBJECT
public:
    explicit frmGetStart(QWidget* parent);

    QLabel* Image1 = nullptr;   // the window's icon
    QLabel* Label3 = nullptr;   // heading, until the first page
    QLabel* Label1 = nullptr;   // step title
    QLabel* Label2 = nullptr;   // step text
    QPushButton* Command1 = nullptr;  // Next
    QPushButton* Command2 = nullptr;  // Close

    // Every way of closing the window ends here.
    void done(int result) override;

private:
    void Form_Unload();
    void Command1_Click();
    void Command2_Click();

    GuideFile guide_;
    int stepNumber_ = 0;
};

}  // namespace tintforge
