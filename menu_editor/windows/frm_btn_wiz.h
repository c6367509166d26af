#pragma once
// frmBtnWiz, "Button Wizard": three pages to a button command with its menu action.
#include <QDialog>
#include <functional>
#include <array>
#include <optional>

#include "menu_editor/document/button_wizard.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace platform {
class TextBox;
}

namespace menuloom {

// What Finish writes into the button dialog. The wizard asks for no arguments, so the command it
// builds starts with none, whatever the button's old command had.
struct WizardOutcome {
    QString command;
    QString arguments;
    menufile::ExecutionFlags flags;
};

class frmBtnWiz : public QDialog {
    Q_OBJECT
public:
    // wizardFolder is WizardFolder: where the wizard opens, replaced by every folder it shows.
    // resetStatus: SetToolTip(-1), the first thing the wizard does when it loads.
    frmBtnWiz(const QString& editorFolder, QString& wizardFolder, QWidget* parent = nullptr,
              const std::function<void()>& resetStatus = {});

    // Set by Finish.
    std::optional<WizardOutcome> outcome;

    QStackedWidget* pages;
    std::array<QRadioButton*, 9> Option1{};  // step 1, by action number
    QLabel* menuQuestion;
    std::array<QRadioButton*, 3> Option2{};  // step 2: remain, minimise, close
    QCheckBox* Check1;                       // "Maximize target."
    QGroupBox* targetPage;
    QLabel* targetPrompt;
    QLineEdit* Text1;     // name box
    QListWidget* File1;   // files
    QListWidget* Dir1;    // folders
    QComboBox* Drive1;    // mounted volumes
    QGroupBox* addressPage;
    QLabel* addressPrompt;
    QLabel* addressNote;
    QLineEdit* Text2;     // address
    platform::TextBox* Text3;  // message
    std::array<QPushButton*, 2> Command2{};  // "<< &Back", "&Next >>"
    QPushButton* Command1;                   // "&Cancel"

    const ButtonWizard& state() const { return wizard_; }
    QString folder() const { return dirFolder_; }
    QString fileFolder() const { return fileFolder_; }
    void setFolder(const QString& folder);
    void chooseAction(WizardAction action);
    void backNext(int k);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFiles();
    void fillFolders();
    void driveChosen(const QString& root);
    void showPage();
    void finish();

    ButtonWizard wizard_;
    QString editorFolder_;
    QString& wizardFolder_;
    QString dirFolder_, fileFolder_;
    WizardTargetPage target_;
};

}  // namespace menuloom
