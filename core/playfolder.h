#pragma once
// The play folder as the game shares it: one running game at a time. Nothing
// here talks to the player; the caller decides what to show.

#include "core/rankingfile.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace data {

// A lock held on the play folder: a system lock (flock) on the lock file, kept
// as long as the object lives. The system drops it when the holder dies,
// however it dies, so a lock file that no running game holds is stale whatever
// it contains or whoever made it.
class FolderLock {
public:
    FolderLock(int fd, QByteArray path) : fd_(fd), path_(std::move(path)) {}
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int fd_;
    QByteArray path_;
};

struct LockResult {
    enum class Outcome {
        Taken,         // `lock` holds the folder
        HeldByAnother, // a running program holds the lock file
        NotPossible,   // the folder cannot hold a lock file (read-only, say) and no stale one is there
        StaleInTheWay, // a stale lock file that cannot be taken over: `error` and `folderInTheWay` say why
        Unverifiable,  // a lock file this process may not open, so it cannot tell whether a game holds it
    };
    Outcome outcome = Outcome::NotPossible;
    std::unique_ptr<FolderLock> lock;
    OsError error;               // StaleInTheWay: why it could not be removed; Unverifiable: why not opened
    bool folderInTheWay = false; // StaleInTheWay: a folder with something in it stands under the name
};

// Takes the lock file at `path` (a bare name is in the working folder) for this
// process. A lock file is taken over only when it is shown stale: a regular file
// this process can open and lock itself (left by a game that died, by another
// user, read-only, empty), or anything that could not hold a lock (a link,
// dangling or not; an empty folder). A running holder refuses; so does a regular
// file this process may not open (Unverifiable), unless the kernel lists a
// holder of it (HeldByAnother).
LockResult takeLock(const QString &path);

} // namespace data
