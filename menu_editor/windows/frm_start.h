#pragma once
// The start dialog: a new menu or one of the menu files of the editor folder.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;
class QPushButton;

namespace menuloom {

class frmStart : public QDialog {
    Q_OBJECT
public:
    frmStart(const QString& folder, QWidget* parent = nullptr);
    bool StartNewMenu() const;
    QString ChosenMenuName() const;

    QRadioButton* Option1[2];
    QListWidget* File1;
    QPushButton* Command1[2];
};

// The file name dialog of Open and Save As: a name box over the menu files.
class frmOpenSave : public QDialog {
    Q_OBJECT
public:
    frmOpenSave(const QString& caption, const QString& folder, QWidget* parent = nullptr);
    QString ChosenMenuName() const { return chosen_; }

    QLineEdit* Text1;
    QListWidget* File1;
    QPushButton* Command1[2];

private:
    QString chosen_;
};

}  // namespace menuloom
