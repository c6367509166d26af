/*
 * Makes the fuzz drive once per process and checks that completed commands stay on it. root builds
 * the folders and one-byte files under the scratch folder on its first call, stopping the run if
 * any cannot be made. Later calls return the same path. checkCompleted lets an unchanged command
 * pass. Any other command must begin with a backslash, and its cleaned completion must be the root
 * or lie under it.
 */
#include "fuzz_drive.h"

#include <QDir>
#include <QFile>

#include "fuzz_support.h"

namespace fuzzdrive {

QString root() {
    // fuzzsupport::start must have run before the first call, since scratchFolder reads the folder
    // it makes.
    static const QString drive = [] {
        const QString path = fuzzsupport::scratchFolder() + QStringLiteral("/drive");
        QDir dir;
        for (const char* folder : {"Docs", "Setup", "Pictures", "Empty"})
            if (!dir.mkpath(path + QLatin1Char('/') + QLatin1String(folder))) fuzzsupport::fail("a folder could be made", folder);
        for (const char* file : {"Docs/Manual.txt", "Setup/Setup.exe", "Pictures/a.jpg"}) {
            QFile f(path + QLatin1Char('/') + QLatin1String(file));
            if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1) fuzzsupport::fail("a file could be made", file);
        }
        return path;
    }();
    return drive;
}

void checkCompleted(const QString& command, const QString& completed) {
    if (completed == command) return;
    const QString clean = QDir::cleanPath(completed);
    // cleanPath folds "..", so a completion climbing out fails. The added slash keeps a sibling
    // such as "drive2" from passing as under "drive".
    FUZZ_CHECK(command.startsWith(QLatin1Char('\\')) && (clean == root() || clean.startsWith(root() + QLatin1Char('/'))),
               command + QStringLiteral(" -> ") + completed);
}

}  // namespace fuzzdrive
