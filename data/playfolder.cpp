#include "data/playfolder.h"

#include <QFile>
#include <QLockFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace data {

namespace {

// Whether a running program holds the lock file at `path`. QLockFile keeps a
// system lock on the file for as long as it holds it, and the system drops that
// lock when the holder dies, however it dies; unlike the process id written in
// the file, it can neither be left behind nor taken over by another program.
bool heldByAnyone(const QString &path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT; // if it cannot be looked at, it counts as held
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

} // namespace

std::unique_ptr<QLockFile> takeLock(const QString &path, bool *heldByAnother) {
    auto lock = std::make_unique<QLockFile>(path);
    // Never stale by age: a game may run for days. A dead holder is told by its
    // process id, which QLockFile checks.
    lock->setStaleLockTime(0);
    *heldByAnother = false;
    if (lock->tryLock(0)) return lock;
    if (lock->error() != QLockFile::LockFailedError) return nullptr;

    // The process id can mislead: the file is empty when a game was killed while
    // taking it, and after a restart the id may belong to another program. Look
    // at the system lock, twice, so that a game that has just made the file has
    // had the moment it needs to lock it.
    if (!heldByAnyone(path)) {
        QThread::msleep(100);
        if (!heldByAnyone(path) && lock->removeStaleLockFile() && lock->tryLock(0)) return lock;
    }
    *heldByAnother = lock->error() == QLockFile::LockFailedError;
    return nullptr;
}

} // namespace data
