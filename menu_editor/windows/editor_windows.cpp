/*
 * Builds the property dialogs first, then the main window with their address. The dialogs then get
 * the window as parent, a help callback that anchors and shows the window's tooltip, and the
 * window's dialog services.
 */
#include "editor_windows.h"

namespace menuloom {

EditorWindows::EditorWindows(const QString& editorFolder, const QString& settingsPath, const QString& snapshotFolder,
                             MenuNameDialogs* nameDialogs, const QString& siteAddress)
    : propertyDialogs_(editorFolder) {
    form_ = std::make_unique<MDIForm1>(
        EditorEnvironment{editorFolder, settingsPath, snapshotFolder, nameDialogs, &propertyDialogs_, siteAddress});
    MDIForm1* window = form_.get();
    propertyDialogs_.setParent(window);
    propertyDialogs_.help = [window](int index, std::optional<QPoint> anchor, QWidget* control) {
        window->anchorTipAt(anchor, control);
        window->SetToolTip(index);
    };
    propertyDialogs_.services = window->dialogServices();
}

EditorWindows::~EditorWindows() = default;

}  // namespace menuloom
