#include "data/rankingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace {

constexpr char CtrlZ = '\x1A';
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

WriteResult writeFile(const QString &path, const QStringList &values) {
    const EncodeResult encoded = encodeLines(values);
    if (!encoded.ok) return {.problem = WriteResult::Problem::Unstorable, .unstorable = encoded.unstorable};
    QSaveFile file(path);
    // QSaveFile keeps the system's error only as text, but the number is still
    // in errno right after the call that failed (QSaveFile's own fallback reads
    // it there too); the file's error kind stands in should it be lost.
    const auto refused = [&file, &path](int code) {
        if (code == 0 && file.error() == QFileDevice::ResourceError) code = ENOSPC;
        if (code == 0 && file.error() == QFileDevice::PermissionsError) code = EACCES;
        // Creating a file in a removed folder can give EPERM.
        if (folderIsGone(path)) code = ENOENT;
        return WriteResult{.problem = WriteResult::Problem::SystemRefused, .error = osError(code)};
    };
    // QSaveFile refuses a folder in the way without an error number.
    if (QFileInfo(path).isDir()) return refused(EISDIR);
    // Unbuffered: with a write buffer, a failed flush at commit() goes unnoticed
    // and a short file replaces the old one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return refused(errno);
    const QByteArray &bytes = encoded.bytes;
    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) return refused(errno); // the unfinished copy is discarded with `file`
        written += n;
    }
    errno = 0;
    if (!file.commit()) return refused(errno);
    return {};
}

QStringList removeStaleTemporaries(const QString &path, int count) {
    const QFileInfo info(path);
    const QDir folder = info.dir();
    // The save's copy: the file's name, a dot and six ASCII letters.
    const QString copyPrefix = info.fileName() + u'.';
    const auto isCopyName = [&copyPrefix](const QString &name) {
        if (name.size() != copyPrefix.size() + 6 || !name.startsWith(copyPrefix)) return false;
        return std::all_of(name.cbegin() + copyPrefix.size(), name.cend(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        });
    };
    // A copy holds encodeLines() of the values saved, or the start of that when
    // the save died while writing.
    const auto leftBySave = [count](QByteArrayView bytes) {
        const ReadResult read = readFields(bytes, count);
        if (read.problem != ReadProblem::None && read.problem != ReadProblem::TooFewFields) return false;
        const EncodeResult encoded = encodeLines(read.fields);
        return encoded.ok &&
               (read.problem == ReadProblem::None ? encoded.bytes == bytes : encoded.bytes.startsWith(bytes));
    };
    QStringList removed;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!isCopyName(name)) continue;
        const QString candidate = folder.filePath(name);
        const QByteArray native = QFile::encodeName(candidate);
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        const auto closeFile = qScopeGuard([fd] { ::close(fd); });
        struct stat st {};
        QByteArray bytes;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !readAtMost(fd, MaxFileBytes + 1, bytes) ||
            bytes.size() > MaxFileBytes || !leftBySave(bytes))
            continue;
        if (::unlink(native.constData()) == 0) removed << name;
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
