/*
 * Opens a name for reading only once it proves to be a regular file no larger than the bound.
 * Otherwise it reports in a RegularFile what stood there. The name is checked with lstat and then
 * stat, opened without waiting, and checked again with fstat on the descriptor. The same
 * acceptable test is used both times. On success the descriptor passes to a QFile that closes it;
 * on each failure path it is closed here.
 */
#include "core/regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

NodeKind nodeKind(mode_t mode) {
    if (S_ISDIR(mode)) return NodeKind::Folder;
    if (S_ISFIFO(mode)) return NodeKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return NodeKind::Device;
    if (S_ISSOCK(mode)) return NodeKind::Socket;
    return NodeKind::Other;
}

RegularFile unreadable(int code, bool throughLink) {
    return {.problem = RegularFile::Problem::Unreadable, .error = code, .throughLink = throughLink};
}

// A regular file is refused only for its size, so its node falls through to Other.
RegularFile refused(const struct stat &st, bool throughLink) {
    return {.problem =
                S_ISREG(st.st_mode) ? RegularFile::Problem::TooLarge : RegularFile::Problem::NotRegularFile,
            .node = nodeKind(st.st_mode),
            .throughLink = throughLink};
}

} // namespace

RegularFile openRegularFile(const QString &path, qint64 maxBytes) {
    const auto acceptable = [maxBytes](const struct stat &st) {
        return S_ISREG(st.st_mode) && st.st_size <= maxBytes;
    };
    const QByteArray name = QFile::encodeName(path);

    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? RegularFile{.problem = RegularFile::Problem::Missing}
                               : unreadable(errno, false);
    const bool throughLink = S_ISLNK(st.st_mode);
    // A link is followed for this check, and the open below follows it again.
    if (throughLink && ::stat(name.constData(), &st) != 0) return unreadable(errno, true);
    if (!acceptable(st)) return refused(st, throughLink);

    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return unreadable(errno, throughLink);
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return unreadable(code, throughLink);
    }
    // This catches a name that was swapped for a pipe, folder or bigger file between the stat and
    // the open.
    if (!acceptable(st)) {
        ::close(fd);
        return refused(st, throughLink);
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // QFile's open gives no system error number, so 0 is reported; the descriptor is closed by
        // hand here.
        return unreadable(0, throughLink);
    }
    return {.file = std::move(file), .throughLink = throughLink};
}

} // namespace data
