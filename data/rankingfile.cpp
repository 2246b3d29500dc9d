#include "data/rankingfile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <climits>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

constexpr char CtrlZ = '\x1A';
constexpr const char *SaveCopyPrefix = ".kelevan-";
constexpr const char *SaveCopySuffix = ".tmp";
constexpr const char *CodePage932 = "windows-31j";

// Walks the bytes of a file field by field. Separators, spaces and quotes are
// all below 0x40, so they never occur inside a code page 932 double-byte
// character and the bytes can be split before decoding.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes) : bytes_(bytes) {
        if (const qsizetype end = bytes_.indexOf(CtrlZ); end >= 0) bytes_ = bytes_.first(end);
    }

    bool atEnd() const { return pos_ >= bytes_.size(); }

    // The raw bytes of the next field; false when the field would start at the end.
    bool next(QByteArray &field) {
        skipBlanks(pos_);
        if (atEnd()) return false;
        if (bytes_[pos_] == '"')
            readQuoted(field);
        else
            readUnquoted(field);
        return true;
    }

private:
    bool isLineEnd(qsizetype at) const { return bytes_[at] == '\r' || bytes_[at] == '\n'; }

    // Blanks are spaces and tabs alike, as the classic reader skips them.
    void skipBlanks(qsizetype &at) const {
        while (at < bytes_.size() && (bytes_[at] == ' ' || bytes_[at] == '\t'))
            ++at;
    }

    void skipLineEnd() {
        if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }

    void readQuoted(QByteArray &field) {
        const qsizetype start = ++pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != '"')
            ++pos_;
        field = bytes_.sliced(start, pos_ - start).toByteArray();
        if (atEnd()) return;
        ++pos_;
        qsizetype after = pos_;
        skipBlanks(after);
        if (after == bytes_.size()) {
            pos_ = after;
        } else if (bytes_[after] == ',') {
            pos_ = after + 1;
        } else if (isLineEnd(after)) {
            pos_ = after;
            skipLineEnd();
        }
    }

    void readUnquoted(QByteArray &field) {
        const qsizetype start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(pos_))
            ++pos_;
        // Only spaces: a trailing tab stays part of the value.
        qsizetype end = pos_;
        while (end > start && bytes_[end - 1] == ' ')
            --end;
        field = bytes_.sliced(start, end - start).toByteArray();
        if (atEnd()) return;
        if (bytes_[pos_] == ',')
            ++pos_;
        else
            skipLineEnd();
    }

    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// ICU's windows-31j swaps three control codes the IBM way (0x1A, 0x1C, 0x7F),
// where the code page the file comes from maps every control byte to itself.
// Ask the converter once what it makes of them, and undo that.
constexpr std::array<char16_t, 3> SwappedControls = {0x1A, 0x1C, 0x7F};

const std::array<char16_t, 3> &controlsAsIcuDecodesThem() {
    static const std::array<char16_t, 3> decoded = [] {
        std::array<char16_t, 3> result = SwappedControls;
        for (std::size_t i = 0; i < result.size(); ++i) {
            QStringDecoder decoder(CodePage932, QStringConverter::Flag::Stateless);
            const char byte = char(SwappedControls[i]);
            const QString text = decoder(QByteArrayView(&byte, 1));
            if (!decoder.hasError() && text.size() == 1) result[i] = text[0].unicode();
        }
        return result;
    }();
    return decoded;
}

void replaceEach(QString &text, const std::array<char16_t, 3> &from, const std::array<char16_t, 3> &to) {
    if (from == to) return;
    for (QChar &ch : text) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (ch.unicode() == from[i]) {
                ch = QChar(to[i]);
                break;
            }
        }
    }
}

bool readsBackAs(QByteArrayView line, const QString &value) {
    FieldReader reader(line);
    QByteArray raw;
    if (!reader.next(raw) || !reader.atEnd()) return false;
    bool ok = false;
    return fromCodePage932(raw, &ok) == value && ok;
}

NodeKind nodeKind(mode_t mode) {
    if (S_ISDIR(mode)) return NodeKind::Folder;
    if (S_ISFIFO(mode)) return NodeKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return NodeKind::Device;
    if (S_ISSOCK(mode)) return NodeKind::Socket;
    return NodeKind::Other;
}

// Reads `fd` to its end, or to `limit` bytes. False on a read error, errno
// telling which.
bool readAtMost(int fd, qsizetype limit, QByteArray &bytes) {
    bytes.resize(limit);
    qsizetype size = 0;
    while (size < limit) {
        const ssize_t n = ::read(fd, bytes.data() + size, std::size_t(limit - size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        size += n;
    }
    bytes.truncate(size);
    return true;
}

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

QString fromCodePage932(QByteArrayView bytes, bool *ok) {
    // Stateless, so a lead byte cut off at the end is an error, not held back.
    QStringDecoder decoder(CodePage932, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    *ok = decoder.isValid() && !decoder.hasError();
    replaceEach(text, controlsAsIcuDecodesThem(), SwappedControls);
    return text;
}

QByteArray toCodePage932(QStringView text, bool *ok) {
    QString prepared = text.toString();
    replaceEach(prepared, SwappedControls, controlsAsIcuDecodesThem());
    QStringEncoder encoder(CodePage932, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder(prepared);
    *ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}

bool codePage932Holds(QStringView text) {
    bool encoded = false, decoded = false;
    const QByteArray bytes = toCodePage932(text, &encoded);
    return encoded && fromCodePage932(bytes, &decoded) == text && decoded;
}

ReadResult readFields(QByteArrayView bytes, int count) {
    ReadResult result;
    FieldReader reader(bytes);
    QByteArray raw;
    for (int i = 0; i < count; ++i) {
        if (!reader.next(raw)) {
            result.problem = ReadProblem::TooFewFields;
            return result;
        }
        bool ok = false;
        QString value = fromCodePage932(raw, &ok);
        if (!ok) {
            result.problem = ReadProblem::NotCodePage932;
            return result;
        }
        result.fields.append(std::move(value));
    }
    return result;
}

ReadResult readFile(const QString &path, int count) {
    ReadResult result;
    const auto unreadable = [&result](int code) {
        result.problem = ReadProblem::Unreadable;
        result.error = osError(code);
        return result;
    };
    const auto refuse = [&result](const struct stat &st, ReadProblem problem) {
        result.problem = problem;
        result.node = nodeKind(st.st_mode);
        return result;
    };
    const QByteArray name = QFile::encodeName(path);

    // Looked at before opening: opening a pipe or a device can wait for ever or
    // do something to the device.
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT ? ReadResult{.problem = ReadProblem::Missing} : unreadable(errno);
    result.throughLink = S_ISLNK(st.st_mode);
    if (result.throughLink && ::stat(name.constData(), &st) != 0) return unreadable(errno);
    if (!S_ISREG(st.st_mode)) return refuse(st, ReadProblem::NotRegularFile);
    if (st.st_size > MaxFileBytes) return refuse(st, ReadProblem::TooLarge);

    // Without waiting, should something else have taken the name meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return unreadable(errno);
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0) return unreadable(errno);
    if (!S_ISREG(st.st_mode)) return refuse(st, ReadProblem::NotRegularFile);

    // One byte over the bound tells a file that has grown since it was looked at.
    QByteArray bytes;
    if (!readAtMost(fd, MaxFileBytes + 1, bytes)) return unreadable(errno);
    if (bytes.size() > MaxFileBytes) return refuse(st, ReadProblem::TooLarge);
    return readFields(bytes, count);
}

EncodeResult encodeLines(const QStringList &values) {
    EncodeResult result{.ok = true};
    for (const QString &value : values) {
        bool ok = false;
        const QByteArray plain = toCodePage932(value, &ok);
        const QByteArray verbatim = plain + "\r\n";
        const QByteArray quoted = '"' + plain + "\"\r\n";
        if (ok && readsBackAs(verbatim, value)) {
            result.bytes += verbatim;
        } else if (ok && readsBackAs(quoted, value)) {
            result.bytes += quoted;
        } else {
            return {.ok = false, .bytes = {}, .unstorable = value};
        }
    }
    return result;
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
