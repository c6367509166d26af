#pragma once
// The property dialogs as the menu windows call them: frmFormProps and frmProperties.
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "dialog_support.h"
#include "menu_editor/document/transfer_records.h"

class QWidget;

namespace menuloom {

class StandardPropertyDialogs final : public PropertyDialogs {
public:
    // The wizard opens first on the drive of the editor folder.
    StandardPropertyDialogs(QString editorFolder, QWidget* parent = nullptr);
    void setParent(QWidget* parent) { parent_ = parent; }

    void editMenu(MenuTransfer& record) override;
    void editButton(ButtonTransfer& record, const QStringList& usedShortcuts) override;

    QString WizardFolder;
    // Hover help of the dialogs' controls: SetToolTip with the anchor under the control.
    HoverHelp help;
    DialogServices services;

private:
    QString folder_;
    QWidget* parent_;
};

}  // namespace menuloom
