/*
 * Opens the menu and button property dialogs modally on the stored parent, giving each dialog the
 * shared services and the hover help before it runs.
 */
#include "property_dialogs.h"

#include "dialog_support.h"
#include "frm_form_props.h"
#include "frm_properties.h"
#include "platform/medium.h"

namespace menuloom {

// WizardFolder is declared before folder_, so it is initialised from editorFolder before
// editorFolder is moved into folder_.
StandardPropertyDialogs::StandardPropertyDialogs(QString editorFolder, QWidget* parent)
    : WizardFolder(platform::mediumRootOf(editorFolder)), folder_(std::move(editorFolder)), parent_(parent) {}

void StandardPropertyDialogs::editMenu(MenuTransfer& record) {
    frmFormProps dialog(record, folder_, parent_);
    dialog.services = services;
    if (help) help(-1, std::nullopt, nullptr);
    installHoverHelp(&dialog, help);
    dialog.exec();
}

void StandardPropertyDialogs::editButton(ButtonTransfer& record, const QStringList& usedShortcuts) {
    // The button dialog gets the editor folder, its medium root and WizardFolder by address.
    frmProperties dialog(record, usedShortcuts, {folder_, platform::mediumRootOf(folder_), &WizardFolder}, parent_);
    dialog.services = services;
    if (help) help(-1, std::nullopt, nullptr);
    installHoverHelp(&dialog, help);
    dialog.exec();
}

}  // namespace menuloom
