#pragma once
// Opening a file that comes from outside the game (the ranking file, a wave
// file) without letting whatever stands under its name stop or harm the game.

#include <QFile>
#include <QString>
#include <memory>

namespace data {

// What stands under a name when it is not a regular file.
enum class NodeKind { Folder, Pipe, Device, Socket, Other };

struct RegularFile {
    enum class Problem {
        None,
        Missing,        // no file of that name
        Unreadable,     // it exists but cannot be looked at or opened; `error` says why
        NotRegularFile, // a folder, pipe, device or socket: `node` says which
        TooLarge,       // a regular file over the size bound
    };
    Problem problem = Problem::None;
    std::unique_ptr<QFile> file; // None: open for reading
    int error = 0;               // Unreadable: the system's error number (0 if unknown)
    NodeKind node{};             // NotRegularFile: what it is (after following links); TooLarge: Other
    bool throughLink = false;    // the name is a symbolic link (not set for Missing)
};

// Opens the file at `path` (a bare name is in the working folder) for reading
// if it is a regular file, after following links, of at most `maxBytes`. It is
// looked at before the open, since opening a pipe or a device can wait for ever
// or do something to the device; opened without waiting; and looked at again
// through the open file, should something else have taken the name meanwhile.
// A file may still grow once open: readers bound what they read.
RegularFile openRegularFile(const QString &path, qint64 maxBytes);

} // namespace data
