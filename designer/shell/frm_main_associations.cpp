// The first start's file associations.
#include <QCoreApplication>

#include "designer/shell/c_registry.h"
#include "designer/shell/file_associations.h"
#include "designer/shell/frm_main.h"
#include "designer/program_info.h"
#include "platform/folders.h"
#include "platform/key_store.h"

namespace tintforge {

// Registers each listed document type with the executable in the program folder, and then writes
// the desktop association files. The desktop caches are refreshed only when
// writeDesktopAssociations returns true.
void frmMain::TintforgeAsst() {
    const QString exePath = platform::joinPath(platform::programFolder(), kProgramTitle);
    struct Type {
        const char *className, *description, *extension;
        int icon;
    };
    // Each row supplies a class name, its description, the extension and the icon index that
    // CreateEXEAssociation receives. For example, TPL gets icon 1 and EFX gets icon 2.
    const Type types[] = {{"Tintforge.Template", "Tintforge Template", "TPL", 1},
                          {"Tintforge.Effect", "Tintforge Effect Setting", "EFX", 2}};
    // A failed association leaves what it wrote; the next one is tried all the same.
    for (const Type& t : types) {
        try {
            // A fresh cRegistry is built inside the try for each type, so a cRegistryError thrown
            // while building it is caught the same way as one thrown by the association itself.
            cRegistry reg(platform::KeyStore::instance());
            // Every type gets the same three verbs, &Open, &Print and &New, and each verb is
            // followed by false.
            reg.CreateEXEAssociation(exePath, QString::fromLatin1(t.className), QString::fromLatin1(t.description),
                                     QString::fromLatin1(t.extension), QStringLiteral("&Open"), false,
                                     QStringLiteral("&Print"), false, QStringLiteral("&New"), false, QString(), t.icon);
        } catch (const cRegistryError&) {
        }
    }
    const QString dataFolder = desktopDataFolder();
    if (writeDesktopAssociations(dataFolder, exePath)) refreshDesktopCaches(dataFolder);
}

}  // namespace tintforge
