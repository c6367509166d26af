#pragma once
// frmFormProps, "Form Properties": the menu-wide values of one menu, exchanged with the menu
// window through its MenuTransfer record.
#include <QDialog>
#include <array>

#include "dialog_support.h"
#include "menu_editor/document/dialog_rules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class TextBox;
}

namespace menuloom {

class frmFormProps : public QDialog {
    Q_OBJECT
public:
    frmFormProps(MenuTransfer& record, const QString& editorFolder, QWidget* parent = nullptr);

    QLineEdit* Text1;        // caption
    QCheckBox* Check1;       // "Animate Caption"
    QComboBox* Combo1;       // background
    QPushButton* Command2;   // "&Refresh"
    QLabel* Label2;          // transparency swatch
    platform::TextBox* Text2;  // default text
    QGroupBox* StageF;       // "Menu - Location"
    std::array<QRadioButton*, 11> Option1{};
    QLabel* PosiLabel;
    QLineEdit* Text7;        // animation rate
    QPushButton* Command6;   // "&Help"
    std::array<QPushButton*, 2> Command1{};  // "&OK", "&Cancel"

    MenuEntries entries() const;
    void FillBitmapList();
    DialogServices services;
    // The transparency swatch: the chooser opens at its lower-left corner, owned by the dialog.
    void Label2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void colorSwatch();
    void okClicked();
    void backgroundLeft();

    MenuTransfer& record_;
    MenuTransfer opening_;
    QString folder_;
    int transColor_;
};

}  // namespace menuloom
