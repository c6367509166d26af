/*
 * Describes the designer for freedesktop registration: its desktop-entry name, label, comment and
 * category, and two file types, templates (*.tpl) and effects settings (*.efx), each with a MIME
 * type and a label.
 */
#include "file_associations.h"

namespace tintforge {

platform::DesktopProgram tintforgeDesktopProgram() {
    return {QStringLiteral("tintforge"),
            QStringLiteral("Tintforge"),
            QStringLiteral("Skin designer for CD start-up menus"),
            QStringLiteral("Graphics;"),
            {{QStringLiteral("application/x-tintforge-template"), QStringLiteral("Tintforge Template"), QStringLiteral("*.tpl")},
             {QStringLiteral("application/x-tintforge-effect"), QStringLiteral("Tintforge Effect Setting"),
              QStringLiteral("*.efx")}}};
}

bool writeDesktopAssociations(const QString& dataFolder, const QString& exePath) {
    // The result is what registerDesktopProgram reports; nothing else is checked here.
    return platform::registerDesktopProgram(dataFolder, tintforgeDesktopProgram(), exePath);
}

}  // namespace tintforge
