#include "medium.h"

#include <QStorageInfo>

namespace platform {
namespace {

QString& rootOverride() {
    static QString root;
    return root;
}

}  // namespace

QString mediumRootOf(const QString& folder) {
    if (!rootOverride().isEmpty()) return rootOverride();
    const QStorageInfo info(folder);
    const QString root = info.isValid() ? info.rootPath() : QString();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

void setMediumRootOverride(const QString& root) { rootOverride() = root; }

}  // namespace platform
