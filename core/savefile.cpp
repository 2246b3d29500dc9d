#include "core/rankingfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

constexpr const char *SaveCopyPrefix = ".kelevan-";
constexpr const char *SaveCopySuffix = ".tmp";

bool taken(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// True when the folder that holds `path` no longer exists (a removed working
// folder still answers, with no links left to it).
bool folderIsGone(const QString &path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QByteArray folder =
        slash < 0 ? QByteArray(".") : QFile::encodeName(path.left(std::max<qsizetype>(slash, 1)));
    struct stat st {};
    return ::stat(folder.constData(), &st) != 0 ? errno == ENOENT || errno == ENOTDIR : st.st_nlink == 0;
}

} // namespace

OsError osError(int code) {
    using Kind = OsError::Kind;
    switch (code) {
    case EACCES:
    case EPERM:
        return {Kind::NoPermission, code};
    case EROFS:
        return {Kind::ReadOnlyDisk, code};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {Kind::DiskFull, code};
    case EISDIR:
        return {Kind::FolderInTheWay, code};
    case EEXIST:
    case ENOTEMPTY:
        return {Kind::NameTaken, code};
    case ENOENT:
    case ENOTDIR:
        return {Kind::NotFound, code};
    case ELOOP:
        return {Kind::LinkLoop, code};
    default:
        return {Kind::Other, code};
    }
}

namespace {

// The name a link chain at `path` ends in (`path` itself when it is no link),
// so that a save through a link replaces the file it points to and keeps the
// link. Native bytes throughout: a folder's name need not be UTF-8. False with
// errno set on a loop.
bool resolveLinks(QByteArray &path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), std::size_t(target.size()));
        if (n < 0) return false;
        target.truncate(n);
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            if (slash >= 0) target.prepend(path.left(slash + 1));
        }
        path = target;
    }
    errno = ELOOP;
    return false;
}

bool writeAll(int fd, const QByteArray &bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

// The folder that holds `path`, and the name in it.
QByteArray folderOf(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(std::max<qsizetype>(slash, 1));
}
QByteArray nameIn(const QByteArray &path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

constexpr qsizetype UniqueLength = 6;
constexpr char UniqueLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isUniqueLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A name no other save uses for its copy of the file `name`:
// ".kelevan-<name>.XXXXXX.tmp". Each save has its own, so that two games
// writing one ranking (through links, or where no lock could be made) never
// write, remove or rename each other's copy.
QByteArray freshCopyName(const QByteArray &name) {
    QByteArray unique(UniqueLength, '\0');
    for (char &c : unique)
        c = UniqueLetters[QRandomGenerator::global()->bounded(int(sizeof UniqueLetters - 1))];
    return SaveCopyPrefix + name + '.' + unique + SaveCopySuffix;
}

// Whether `entry` is a name a save gives its copy of the file `name`: a fresh
// one, or the one fixed name that earlier versions of the game used.
bool isCopyName(const QByteArray &entry, const QByteArray &name) {
    const QByteArray head = SaveCopyPrefix + name;
    const qsizetype tail = qsizetype(qstrlen(SaveCopySuffix));
    if (entry.size() < head.size() + tail || !entry.startsWith(head) || !entry.endsWith(SaveCopySuffix))
        return false;
    const QByteArray middle = entry.mid(head.size(), entry.size() - head.size() - tail);
    if (middle.isEmpty()) return true;
    return middle.size() == UniqueLength + 1 && middle[0] == '.' &&
           std::all_of(middle.begin() + 1, middle.end(), isUniqueLetter);
}

// True when `fd` is still the file called `name` in the folder `dir`.
bool stillNamed(int fd, int dir, const QByteArray &name) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The player's permissions on the file stay as they were (`old`: the file's, if
// it is one); then the bytes, synced to the disk.
bool fill(int fd, const QByteArray &bytes, const struct stat *old) {
    if (old) (void)::fchmod(fd, old->st_mode & 07777);
    return writeAll(fd, bytes) && ::fsync(fd) == 0;
}

// A save's copy: whole, synced and locked, under its own name beside the file.
// The lock is held until the copy has been renamed over the file, so that a
// start (removeSaveCopies) leaves it alone while its game lives.
struct Copy {
    int fd = -1;
    QByteArray name;
};

enum class Made { Done, NotHere, Failed };

// Writes the copy as a file without a name, locked before anyone could see it,
// and names it only once it is whole. NotHere when the file system has no
// unnamed files or they cannot be named (no /proc); Failed with errno set.
Made writeUnnamedCopy(int dir, const QByteArray &fileName, const QByteArray &bytes, const struct stat *old,
                      Copy *copy) {
    const int fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Made::NotHere : Made::Failed;
    auto close = qScopeGuard([fd] {
        const int saved = errno;
        ::close(fd);
        errno = saved;
    });
    // A system without locks on this disk: no start can lock it either, so none removes it.
    (void)::flock(fd, LOCK_EX);
    if (!fill(fd, bytes, old)) return Made::Failed;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = freshCopyName(fileName);
        // Through /proc as anyone may; by the descriptor itself where /proc is
        // missing, which only a privileged process may.
        if (::linkat(AT_FDCWD, self.constData(), dir, name.constData(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && ::linkat(fd, "", dir, name.constData(), AT_EMPTY_PATH) == 0)) {
            close.dismiss();
            *copy = {fd, name};
            return Made::Done;
        }
        if (errno == EEXIST) continue;
        struct stat folder {};
        if (errno == ENOENT && ::fstat(dir, &folder) == 0 && folder.st_nlink > 0) return Made::NotHere;
        return Made::Failed;
    }
    errno = EEXIST;
    return Made::Failed;
}

// Writes the copy under a fresh name, locked right after it is made. A start
// that removed it before the lock is seen by the name no longer being ours.
bool writeNamedCopy(int dir, const QByteArray &fileName, const QByteArray &bytes, const struct stat *old,
                    Copy *copy) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = freshCopyName(fileName);
        const int fd =
            ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // EWOULDBLOCK: a start is removing it just now.
        if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) || !stillNamed(fd, dir, name)) {
            ::close(fd);
            continue;
        }
        if (!fill(fd, bytes, old)) {
            const int saved = errno;
            ::unlinkat(dir, name.constData(), 0);
            ::close(fd);
            errno = saved;
            return false;
        }
        *copy = {fd, name};
        return true;
    }
    errno = EEXIST;
    return false;
}

} // namespace

WriteResult writeFile(const QString &path, const QStringList &values) {
    const EncodeResult encoded = encodeLines(values);
    if (!encoded.ok) return {.problem = WriteResult::Problem::Unstorable, .unstorable = encoded.unstorable};
    const auto refused = [&path](int code) {
        // Creating a file in a removed folder can give EPERM.
        if (folderIsGone(path)) code = ENOENT;
        return WriteResult{.problem = WriteResult::Problem::SystemRefused, .error = osError(code)};
    };
    QByteArray target = QFile::encodeName(path);
    if (!resolveLinks(target)) return refused(errno);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return refused(EISDIR);
    const struct stat *keep = exists && S_ISREG(old.st_mode) ? &old : nullptr;

    const QByteArray name = nameIn(target);
    const int dir = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return refused(errno);
    const auto closeDir = qScopeGuard([dir] {
        const int saved = errno;
        ::close(dir);
        errno = saved;
    });

    // The copy is written under a name of the game's own, then renamed over the
    // file: a save killed halfway leaves the old file whole, and only a copy that
    // no live game holds may be removed by the next start.
    Copy copy;
    Made made = writeUnnamedCopy(dir, name, encoded.bytes, keep, &copy);
    if (made == Made::NotHere)
        made = writeNamedCopy(dir, name, encoded.bytes, keep, &copy) ? Made::Done : Made::Failed;
    if (made != Made::Done) return refused(errno);
    // Held all along, so it can only be gone if the player removed it.
    int failure = 0;
    if (!stillNamed(copy.fd, dir, copy.name))
        failure = ENOENT;
    else if (::renameat(dir, copy.name.constData(), dir, name.constData()) != 0)
        failure = errno;
    if (failure != 0) {
        if (stillNamed(copy.fd, dir, copy.name)) ::unlinkat(dir, copy.name.constData(), 0);
        ::close(copy.fd);
        return refused(failure);
    }
    ::close(copy.fd);
    // The new name must reach the disk too, or a power cut right after a
    // confirmed save could bring the old file back. Some file systems cannot
    // sync a folder (EINVAL) and keep their names by other means.
    if (::fsync(dir) != 0 && errno != EINVAL) {
        WriteResult result = refused(errno);
        result.replaced = true;
        return result;
    }
    return {};
}

QStringList removeSaveCopies(const QString &path) {
    QByteArray target = QFile::encodeName(path);
    QList<QByteArray> files{target};
    if (resolveLinks(target) && target != files[0]) files << target;
    QStringList removed;
    for (const QByteArray &file : files) {
        const QByteArray name = nameIn(file);
        const QByteArray prefix = file.left(file.size() - name.size());
        DIR *listing = ::opendir(folderOf(file).constData());
        if (!listing) continue;
        const int dir = ::dirfd(listing);
        QList<QByteArray> copies;
        while (const dirent *entry = ::readdir(listing))
            if (isCopyName(entry->d_name, name)) copies << entry->d_name;
        for (const QByteArray &copy : copies) {
            // A regular file, and one that no live save holds: its lock goes
            // with the save however it ends.
            struct stat st {};
            if (::fstatat(dir, copy.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
                continue;
            const int fd =
                ::openat(dir, copy.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, dir, copy) &&
                ::unlinkat(dir, copy.constData(), 0) == 0)
                removed << QFile::decodeName(prefix + copy);
            ::close(fd);
        }
        ::closedir(listing);
    }
    return removed;
}

QString freeBackupName(const QString &path) {
    const QString bak = path + QStringLiteral(".bak");
    if (!taken(bak)) return bak;
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart) dot = path.size();
    const QString base = path.left(dot);
    const QString suffix = path.mid(dot);
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral("-damaged-") + QString::number(n) + suffix;
        if (!taken(candidate)) return candidate;
    }
}

bool moveAside(const QString &path, const QString &backupPath, OsError *error) {
    // A plain rename, whatever the name holds (a pipe, a link, a folder): QFile
    // would try to copy a file it cannot rename.
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(backupPath);
    int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the no-replace rename: look first.
        if (taken(backupPath)) {
            errno = EEXIST;
        } else {
            result = ::rename(from.constData(), to.constData());
        }
    }
    if (result == 0) return true;
    *error = osError(errno);
    return false;
}

} // namespace data
