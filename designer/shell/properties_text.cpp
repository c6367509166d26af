/*
 * Turns PropertiesFacts into the five File > Properties label texts, and uses kilobytesText to
 * size both the template file and the effects file.
 */
#include "properties_text.h"

#include <QFileInfo>

namespace tintforge {

QString kilobytesText(const QString& path) {
    const QFileInfo file(path);
    const qint64 bytes = file.isFile() ? file.size() : 0;
    return QString::number(static_cast<double>(bytes) / 1024.0, 'f', 2) + QStringLiteral(" kilobytes.");
}

std::array<std::optional<QString>, 5> propertiesTexts(const PropertiesFacts& facts) {
    std::array<std::optional<QString>, 5> t;
    // A template path counts only while a document is active, so when a browser is the active
    // window the unsaved texts are shown.
    const QString path = facts.documentActive ? facts.templatePath : QString();
    if (!path.isEmpty()) {
        t[0] = path;
        t[1] = kilobytesText(path);
    } else {
        t[0] = QStringLiteral("Unsaved Template");
        t[1] = QStringLiteral("(N/A)");
    }
    if (facts.documentActive)
        t[2] = QStringLiteral("%1 pixels wide, by %2 pixels tall.").arg(facts.canvas.width()).arg(facts.canvas.height());
    if (!facts.effectsPath.isEmpty()) {
        t[3] = facts.effectsPath;
        t[4] = kilobytesText(facts.effectsPath);
    } else {
        // t[4] stays empty here, so the effects size label keeps what it showed.
        t[3] = QStringLiteral("(no effects file loaded)");
    }
    return t;
}

}  // namespace tintforge
