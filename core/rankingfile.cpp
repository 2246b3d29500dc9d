#include "core/rankingfile.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace data {

namespace {

constexpr char CtrlZ = '\x1A';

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

bool readsBackAs(QByteArrayView line, const QString &value) {
    FieldReader reader(line);
    QByteArray raw;
    if (!reader.next(raw) || !reader.atEnd()) return false;
    bool ok = false;
    return fromCodePage932(raw, &ok) == value && ok;
}

// Reads `fd` to its end, or to `limit` bytes. False on a read error, errno
// telling which.
bool readAtMost(int fd, qsizetype limit, QByteArray &bytes) {
    // Through a buffer of known size, so that the compiler checks every read
    // against it (the fortified read); a ranking file fits in one or two.
    char buffer[64 * 1024];
    bytes.clear();
    while (bytes.size() < limit) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, std::size_t(limit - bytes.size())));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(buffer, n);
    }
    return true;
}

} // namespace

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
    const RegularFile opened = openRegularFile(path, MaxFileBytes);
    ReadResult result;
    result.throughLink = opened.throughLink;
    switch (opened.problem) {
    case RegularFile::Problem::None:
        break;
    case RegularFile::Problem::Missing:
        return ReadResult{.problem = ReadProblem::Missing};
    case RegularFile::Problem::Unreadable:
        result.problem = ReadProblem::Unreadable;
        result.error = osError(opened.error);
        return result;
    case RegularFile::Problem::NotRegularFile:
    case RegularFile::Problem::TooLarge:
        result.problem = opened.problem == RegularFile::Problem::TooLarge ? ReadProblem::TooLarge
                                                                          : ReadProblem::NotRegularFile;
        result.node = opened.node;
        return result;
    }

    // One byte over the bound tells a file that has grown since it was looked at.
    QByteArray bytes;
    if (!readAtMost(opened.file->handle(), MaxFileBytes + 1, bytes)) {
        result.problem = ReadProblem::Unreadable;
        result.error = osError(errno);
        return result;
    }
    if (bytes.size() > MaxFileBytes) {
        result.problem = ReadProblem::TooLarge;
        result.node = NodeKind::Other;
        return result;
    }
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

} // namespace data
