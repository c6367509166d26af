#pragma once
// frmProperties, "Button Properties": everything about one button, exchanged with the menu
// window through its ButtonTransfer record.
#include <QDialog>
#include <array>
#include <functional>

#include "dialog_support.h"
#include "menu_editor/document/dialog_rules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class TextBox;
}

namespace menuloom {

struct WizardOutcome;

// What the button dialog needs of the editor.
struct ButtonDialogContext {
    QString editorFolder;
    QString root;           // mount point of the editor folder's file system
    QString* wizardFolder;  // WizardFolder: where the wizard opens, kept between runs
};

class frmProperties : public QDialog {
    Q_OBJECT
public:
    frmProperties(ButtonTransfer& record, const QStringList& usedShortcuts, ButtonDialogContext context,
                  QWidget* parent = nullptr);

    std::array<QComboBox*, 4> Combo1{};         // up, active, down, accessory image
    std::array<QPushButton*, 4> Command5{};     // "..." image browser
    QToolButton* Image1;                        // derive the active and down names
    std::array<QLineEdit*, 2> Text1{};          // left, top
    std::array<QLineEdit*, 2> Text2{};          // command, arguments
    QPushButton* Command4;                      // "&Wizard >>"
    QLabel* Label2;                             // "Information"
    std::array<QCheckBox*, 4> Check1{};         // minimize, exit, restore, maximize
    platform::TextBox* Text3;                   // accessory text
    QComboBox* Combo2;                          // image animation
    QComboBox* Combo3;                          // keyboard shortcut
    QLabel* Label4;                             // tab index
    QCheckBox* Check2;                          // default button
    QPushButton* Command2;                      // "&Refresh"
    QPushButton* Command6;                      // "&Help"
    std::array<QPushButton*, 2> Command1{};     // "&OK", "&Cancel"

    // The boxes as they stand.
    ButtonEntries entries() const;
    // What the wizard's Finish writes: the command, its arguments and the four flag boxes.
    void applyWizard(const WizardOutcome& outcome);
    void FillImageLists();
    void deriveNames();

    // Runs the wizard; set by the caller (a test answers without a window).
    std::function<void(frmProperties*)> runWizard;
    DialogServices services;

    void Command5_Click(int slot);  // "...": the image browser for one image box
    void Label2_Click();            // "Information"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();
    void cancelClicked();
    void showFlags();
    void flagClicked(int k, bool on);
    void positionChanged(int k);
    void imageBoxLeft(int k);

    ButtonTransfer& record_;
    const ButtonTransfer opening_;
    QStringList used_;
    ButtonDialogContext context_;
    menufile::ExecutionFlags flags_;
};

}  // namespace menuloom
