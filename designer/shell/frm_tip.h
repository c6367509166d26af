#pragma once
// "Tip of the Day": one line of the tips file at a time, from a random start.
#include <QDialog>
#include <QStringList>

#include "platform/basic_types.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tintforge {

class frmTip : public QDialog {
    Q_OBJECT
public:
    // showTips is the switch the check box keeps (1 on, 0 off); it must outlive the window.
    frmTip(QWidget* parent, platform::Integer& showTips);

    // Reads the tips and shows a random first one; false when sFile is empty or names no file.
    bool LoadTips(const QString& sFile);
    // Shows the current tip when there is at least one.
    void DisplayCurrentTip();

    QLabel* imgIcon = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* lblTipText = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdNextTip = nullptr;
    QPushButton* cmdOK = nullptr;

    // Every way of closing the window ends here.
    void done(int result) override;

private:
    void Form_Unload();
    void NextTip();
    void chkLoadTipsAtStartup_Click(bool checked);
    void cmdNextTip_Click();
    void cmdOK_Click();

    platform::Integer& showTips_;
    QStringList tips_;
    platform::Long currentTip_ = 0;
};

}  // namespace tintforge

namespace tintforge {

// The frame the tip and guide windows share: fixed 5175 by 3480 twips, no minimise or
// maximise box, the owner's icon, centred on the screen.
void setUpHelpWindow(QDialog& window, QWidget* owner);

// The top-left corner for a help window of `size` that opens while `other` is on a screen of
// `screen` pixels: beside it on the right where there is room, else on the left, below or above,
// `gap` pixels away; where none fits, down and right of it far enough to leave its caption in
// sight. Always on the screen where the window fits it.
QPoint besideHelpWindow(const QRect& other, QSize size, QSize screen, int gap = 8);

// Brings a window to the front with the focus.
void giveFocusTo(QWidget* window);

// A heading on a band in the active-caption colours.
QLabel* makeCaptionBand(QWidget* parent, const QString& text, const QFont& font);

}  // namespace tintforge
