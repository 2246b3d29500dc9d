#include "data/rankingfile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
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

QByteArray saveCopyFor(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    return path.left(slash + 1) + SaveCopyPrefix + path.mid(slash + 1) + SaveCopySuffix;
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

} // namespace

QString saveCopyName(const QString &path) {
    return QFile::decodeName(saveCopyFor(QFile::encodeName(path)));
}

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

    // The copy is written under a name of the game's own, then renamed over the
    // file: a save killed halfway leaves the old file whole, and the copy is the
    // only thing the next start may remove.
    const QByteArray copy = saveCopyFor(target);
    ::unlink(copy.constData());
    const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return refused(errno);
    bool closed = false;
    auto discard = qScopeGuard([&] {
        const int saved = errno;
        if (!closed) ::close(fd);
        ::unlink(copy.constData());
        errno = saved;
    });
    // The player's permissions on the file stay as they were.
    if (exists && S_ISREG(old.st_mode)) (void)::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, encoded.bytes) || ::fsync(fd) != 0) return refused(errno);
    closed = true;
    if (::close(fd) != 0 || ::rename(copy.constData(), target.constData()) != 0) return refused(errno);
    discard.dismiss();
    return {};
}

QStringList removeSaveCopies(const QString &path) {
    QByteArray target = QFile::encodeName(path);
    QList<QByteArray> copies{saveCopyFor(target)};
    if (resolveLinks(target) && saveCopyFor(target) != copies[0]) copies << saveCopyFor(target);
    QStringList removed;
    for (const QByteArray &copy : copies) {
        struct stat st {};
        if (::lstat(copy.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(copy.constData()) == 0)
            removed << QFile::decodeName(copy);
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
