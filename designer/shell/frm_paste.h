#pragma once
// "Paste Special": how the clipboard's picture goes into the layer shown.
#include <QDialog>
#include <array>
#include <functional>

#include "designer/documents/paste_special.h"

class QPushButton;
class QRadioButton;

namespace tintforge {

class frmPaste : public QDialog {
    Q_OBJECT
public:
    // `paste` does the work and says whether it could; when it could not, the dialog beeps and
    // stays open.
    frmPaste(QWidget* parent, std::function<bool(PasteMode)> paste);

    std::array<QRadioButton*, 3> Option1{};  // 0 "Tile Image", 1 "Scale Image to Fit", 2 "No Operation"
    QPushButton* Command1 = nullptr;         // "&OK"
    QPushButton* Command2 = nullptr;         // "&Cancel"

    PasteMode chosenMode() const;

private:
    void Command1_Click();
    std::function<bool(PasteMode)> paste_;
};

}  // namespace tintforge
