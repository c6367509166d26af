/*
 * Answers mount-point questions through the installed Volumes, by default SystemVolumes over
 * QStorageInfo.
 */
#include "medium.h"

#include "service.h"

#include <QStorageInfo>

namespace platform {
namespace {

class SystemVolumes final : public Volumes {
public:
    QString rootOf(const QString& folder) const override {
        const QStorageInfo info(folder);
        const QString root = info.isValid() ? info.rootPath() : QString();
        // An unknown folder or an empty root gives "/".
        return root.isEmpty() ? QStringLiteral("/") : root;
    }
    QStringList mountedRoots() const override {
        QStringList roots;
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
        return roots;
    }
};

// Built on first use, as a function-local static.
ServiceSlot<Volumes, SystemVolumes>& slot() {
    static ServiceSlot<Volumes, SystemVolumes> current;
    return current;
}

}  // namespace

Volumes& volumes() { return slot().get(); }

Volumes* installVolumes(Volumes* v) { return slot().install(v); }

}  // namespace platform
