#include "modules.h"

#include "folders.h"

#include <QFileInfo>
#include <QLibrary>

namespace platform {

QString findModule(const QString& programFolder, const QString& fileName) {
    for (const QString& folder : {joinPath(programFolder, QStringLiteral("runtime/lib")), programFolder}) {
        const QString file = joinPath(folder, fileName);
        if (QFileInfo(file).isFile()) return file;
    }
    return {};
}

void* moduleEntry(const QString& file, const char* entry) {
    if (file.isEmpty()) return nullptr;
    // QLibrary leaves the module loaded when it goes: what it made lives until the program ends.
    QLibrary module(file);
    return reinterpret_cast<void*>(module.resolve(entry));
}

}  // namespace platform
