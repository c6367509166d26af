#pragma once
// "Export Buttons": the names and format of exported button images.
#include <QDialog>
#include <array>

#include "designer/export/button_export.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace imageout {

class frmExportButtons : public QDialog {
    Q_OBJECT
public:
    // OK stores the controls in options; Cancel, Escape and the close box mark it cancelled.
    frmExportButtons(QWidget* parent, ButtonExportOptions& options);

    std::array<QLineEdit*, 2> Text1{};       // prefix, suffix
    std::array<QRadioButton*, 2> Option1{};  // "Caption", "Number"
    QCheckBox* Check1 = nullptr;             // "Save images in JPEG format"
    QPushButton* Command1 = nullptr;         // "&OK"
    QPushButton* Command2 = nullptr;         // "&Cancel"

    void reject() override;

private:
    void Command1_Click();
    ButtonExportOptions& options_;
};

}  // namespace imageout
