#pragma once
// Storage of the ranking file: the classic sequential-input field reader and
// the encoder (rankingfile.cpp), code page 932 (codepage932.cpp), and the
// atomic save with its copies and the backups of damaged files (savefile.cpp).
// Nothing here talks to the player: every failure is handed back to the
// caller, who decides what to show.

#include "core/regularfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace data {

// The most bytes a ranking file may have: 1 MiB. The longest ranking play can
// give is under half of that: the name box takes at most 32767 characters,
// narrowing makes at most three bytes of each in code page 932 (ヸ becomes ヰﾞ),
// so a name line has at most 98305 bytes with its quotes and line end; five of
// them and ten patterns of at most 20 moves make 491745 bytes. The rest leaves
// room for files made by hand. A larger file is not read at all.
constexpr qsizetype MaxFileBytes = 1024 * 1024;

// Why the system refused to read, write or rename a file, sorted by what the
// player can do about it. `code` is the system's error number (0 if unknown).
struct OsError {
    enum class Kind {
        NoPermission,   // EACCES, EPERM
        ReadOnlyDisk,   // EROFS
        DiskFull,       // ENOSPC, EDQUOT, EFBIG (a size limit stops a write as a full disk does)
        FolderInTheWay, // EISDIR
        NameTaken,      // EEXIST, ENOTEMPTY
        NotFound,       // ENOENT, ENOTDIR: the folder is gone, or a link points nowhere
        LinkLoop,       // ELOOP
        Other,
    };
    Kind kind = Kind::Other;
    int code = 0;
};

// The kind of the system's error number `code`.
OsError osError(int code);

enum class ReadProblem {
    None,
    Missing,        // no file of that name
    Unreadable,     // it exists but cannot be opened or read; reason says why
    NotRegularFile, // a folder, pipe, device or socket stands under the name
    TooLarge,       // more than MaxFileBytes
    TooFewFields,   // the file ended before the last field asked for
    NotCodePage932, // a field holds bytes that are not code page 932 text
};

struct ReadResult {
    // The fields read. With a problem: the fields read before it, so for
    // TooFewFields fields.size() is the number found, and for NotCodePage932 the
    // bad field is number fields.size() + 1.
    QStringList fields;
    ReadProblem problem = ReadProblem::None;
    OsError error;            // Unreadable: why
    NodeKind node{};          // NotRegularFile: what it is (after following links)
    bool throughLink = false; // NotRegularFile: the name is a link to it
};

// Reads the first `count` fields of `bytes`. Fields are separated by commas and
// line ends (CR LF, lone LF, lone CR); a comma right before a line end gives one
// more empty field, an empty line an empty field. Blanks (spaces and tabs) before
// a field are skipped. An unquoted field runs to the next separator; its trailing
// spaces are dropped but trailing tabs kept; a double quote inside it is an
// ordinary character. A field that begins with a double quote ends at the next
// one, whatever lies between (commas, line ends); blanks and one separator after
// the closing quote are skipped, other text starts the next field. A Ctrl-Z byte
// ends the file. Each field is decoded from code page 932.
// Problems: TooFewFields when a field would start at the end of the bytes,
// NotCodePage932 when a field does not decode. Anything after field `count` is
// never looked at.
ReadResult readFields(QByteArrayView bytes, int count);

// Reads the first `count` fields of the file at `path` as readFields() does.
// Adds the problems Missing, Unreadable, NotRegularFile and TooLarge. Never
// blocks, and never reads more than MaxFileBytes + 1 bytes: only a regular file
// (after following links) is opened, and without waiting.
ReadResult readFile(const QString &path, int count);

// Code page 932 both ways. On text the code page cannot hold, or bytes that are
// not code page 932, *ok is set to false and the result must not be used.
QString fromCodePage932(QByteArrayView bytes, bool *ok);
QByteArray toCodePage932(QStringView text, bool *ok);

// True when code page 932 holds `text` exactly: it encodes, and decodes back to
// the same text (some characters encode only by a best fit to another one).
bool codePage932Holds(QStringView text);

struct EncodeResult {
    bool ok = false;
    QByteArray bytes;   // one line per value, each ended by CR LF
    QString unstorable; // without ok: the first value the file cannot carry
};

// The file's bytes for `values`, one a line ended by CR LF. A value is written
// verbatim when readFields() gives it back exactly, else inside double quotes
// when that gives it back; a value neither way carries (a double quote that
// quoting cannot hold, Ctrl-Z, a character outside code page 932) fails the
// whole encoding.
EncodeResult encodeLines(const QStringList &values);

struct WriteResult {
    enum class Problem {
        None,
        Unstorable,    // a value the file cannot carry: nothing was written
        SystemRefused, // creating, writing or replacing failed: nothing was replaced, unless `replaced`
    };
    Problem problem = Problem::None;
    QString unstorable;    // Unstorable: the value
    OsError error;         // SystemRefused: why
    bool replaced = false; // SystemRefused: the file was replaced, but its folder could not be synced,
                           // so a power cut may still bring the old one back
    bool ok() const { return problem == Problem::None; }
};

// Replaces the file at `path` by encodeLines(values), atomically: the bytes go
// to a copy of the save's own beside the file (".kelevan-<name>.XXXXXX.tmp",
// locked while the save runs, unnamed until whole where the file system allows),
// which is then renamed over the file, and the folder is synced. When `path` is
// a link, the file it points to is replaced and the link stays. Saves running
// at once, through links to one file say, each replace it whole. On any failure
// the copy is gone and the result says why.
WriteResult writeFile(const QString &path, const QStringList &values);

// Removes the copies that saves of `path` killed before their rename left
// behind (beside the file, and beside what it links to), and returns the names
// removed: regular files named as a save names its copy (or as earlier versions
// named it, ".kelevan-<name>.tmp") that no running save holds. Nothing else is
// touched: any other file, however alike, may be the player's.
QStringList removeSaveCopies(const QString &path);

// A name beside `path` that nothing holds yet: "<path>.bak", else
// "<base>-damaged-<n>.<suffix>" with the smallest free n from 1.
QString freeBackupName(const QString &path);

// Renames `path` to `backupPath`, never replacing anything that is there.
// Returns true, or false with the reason in *error (path untouched).
bool moveAside(const QString &path, const QString &backupPath, OsError *error);

} // namespace data
