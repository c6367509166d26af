#pragma once
// The editor's main window with its property dialogs, wired as the program runs them.
#include <QString>
#include <memory>

#include "mdi_form.h"
#include "property_dialogs.h"

namespace menuloom {

class MenuNameDialogs;

class EditorWindows {
public:
    EditorWindows(const QString& editorFolder, const QString& settingsPath, const QString& snapshotFolder,
                  MenuNameDialogs* nameDialogs, const QString& siteAddress = {});
    ~EditorWindows();

    MDIForm1& form() { return *form_; }
    StandardPropertyDialogs& propertyDialogs() { return propertyDialogs_; }

private:
    StandardPropertyDialogs propertyDialogs_;  // outlives the window that calls it
    std::unique_ptr<MDIForm1> form_;
};

}  // namespace menuloom
