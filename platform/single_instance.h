#pragma once
// One running copy of a program per user: a lock file in the user's runtime folder.
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
public:
    // Takes the lock "<name>.lock" in folder (empty: the user's runtime folder).
    explicit SingleInstance(const QString& name, const QString& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another running process holds the lock. A lock left by a process that has
    // ended is taken over.
    bool isFirst() const { return first_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

}  // namespace platform
