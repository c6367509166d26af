#pragma once
// The start dialog and the file name dialog as the main window asks them.
#include <QString>

class QWidget;

namespace menuloom {

struct StartAnswer {
    bool ok = false;       // "&OK"; false for "&Cancel" and the close box
    bool newMenu = false;  // StartNewMenu
    QString name;          // ChosenMenuName: the selected file, or empty
};

class MenuNameDialogs {
public:
    virtual ~MenuNameDialogs() = default;
    virtual StartAnswer start(QWidget* parent, const QString& folder) = 0;
    // The typed name; empty for Cancel and the close box.
    virtual QString fileName(QWidget* parent, const QString& caption, const QString& folder) = 0;
};

// The editor's own dialogs, frmStart and frmOpenSave.
class StandardMenuNameDialogs final : public MenuNameDialogs {
public:
    StartAnswer start(QWidget* parent, const QString& folder) override;
    QString fileName(QWidget* parent, const QString& caption, const QString& folder) override;
};

}  // namespace menuloom
