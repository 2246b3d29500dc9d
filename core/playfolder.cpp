#include "core/playfolder.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace data {

namespace {

// Whether any process holds a system lock on the file (dev, ino), as the
// kernel lists them. For a lock file this process may not open: another user's,
// unreadable. False when the list cannot be read.
bool lockedPerKernel(dev_t dev, ino_t ino) {
    std::FILE *locks = std::fopen("/proc/locks", "re");
    if (!locks) return false;
    char line[256];
    bool held = false;
    while (!held && std::fgets(line, sizeof line, locks)) {
        unsigned maj = 0, min = 0;
        unsigned long long inode = 0;
        // "1: FLOCK  ADVISORY  WRITE 4242 08:02:1234567 0 EOF"; blocked waiters ("->") are no holders.
        char kind[16] = {}, mode[16] = {}, access[16] = {};
        int pid = 0;
        if (std::sscanf(line, "%*d: %15s %15s %15s %d %x:%x:%llu", kind, mode, access, &pid, &maj, &min,
                        &inode) == 7)
            held = maj == major(dev) && min == minor(dev) && inode == ino;
    }
    std::fclose(locks);
    return held;
}

// Opens the lock file at `name` if it is a regular file, without following a
// link and without waiting, for reading only: a system lock needs no more, so
// a read-only file or one of another user's that we may read can be taken over
// in place.
int openExisting(const QByteArray &name) {
    int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return fd;
}

// True when `fd` is still the file under `name`: a game that took over a stale
// lock file may have removed it meanwhile, and a lock on a removed file guards nothing.
bool stillNamed(int fd, const QByteArray &name) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

FolderLock::~FolderLock() {
    // Removed while still held, so that no other game can lock it in between and
    // then find it gone (it would look again and take the name afresh anyway).
    ::unlink(path_.constData());
    ::close(fd_);
}

LockResult takeLock(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    LockResult result;
    // Each round either takes the lock, finds a holder or clears the name; the
    // name only changes again when another game starts at the same moment.
    for (int round = 0; round < 10; ++round) {
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0) {
            if (errno != ENOENT) return {.outcome = LockResult::Outcome::NotPossible};
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0) {
                if (errno == EEXIST) continue; // another game made it just now
                return {.outcome = LockResult::Outcome::NotPossible};
            }
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, name)) {
                const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
                (void)!::write(fd, pid.constData(), std::size_t(pid.size()));
                return {.outcome = LockResult::Outcome::Taken,
                        .lock = std::make_unique<FolderLock>(fd, name)};
            }
            ::close(fd);
            continue;
        }

        if (S_ISREG(st.st_mode)) {
            const int fd = openExisting(name);
            if (fd >= 0) {
                if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                    ::close(fd);
                    return {.outcome = LockResult::Outcome::HeldByAnother};
                }
                if (stillNamed(fd, name))
                    return {.outcome = LockResult::Outcome::Taken,
                            .lock = std::make_unique<FolderLock>(fd, name)};
                ::close(fd);
                continue;
            }
            if (errno == ENOENT || errno == ELOOP) continue; // removed or replaced just now
            // A file we may not open: a holder listed by the kernel proves a game
            // runs, but none listed proves nothing (a game in a sandbox has its
            // locks listed only there, and the list may be unreadable). Only the
            // player can tell.
            if (lockedPerKernel(st.st_dev, st.st_ino)) return {.outcome = LockResult::Outcome::HeldByAnother};
            result.outcome = LockResult::Outcome::Unverifiable;
            result.error = osError(errno);
            return result;
        }

        // Not a file that could hold a lock: a folder, a link, a node. Clear the
        // name and make our own.
        const int cleared = S_ISDIR(st.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
        if (cleared != 0 && errno != ENOENT) {
            result.outcome = LockResult::Outcome::StaleInTheWay;
            result.error = osError(errno);
            result.folderInTheWay = S_ISDIR(st.st_mode) && (errno == ENOTEMPTY || errno == EEXIST);
            return result;
        }
    }
    return {.outcome = LockResult::Outcome::HeldByAnother};
}

} // namespace data
