#pragma once
// "Properties": where the template and the effects settings file are kept, and their sizes.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace tintforge {

class frmProperties : public QDialog {
    Q_OBJECT
public:
    explicit frmProperties(QWidget* parent);

    // 0 template location, 1 its file size, 2 its dimensions, 3 effects location, 4 its size.
    std::array<QLabel*, 5> lblProp{};
    QPushButton* Command1 = nullptr;  // "&OK"

    // Centred on the screen.
    void Form_Load();
};

}  // namespace tintforge
