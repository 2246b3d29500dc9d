#pragma once
// The ranking file as tests see it: the default bytes, and TOVEK.TXT in the
// current working folder read or written directly.

#include <QByteArray>
#include <sys/resource.h>

// The default ranking file, as the game writes it.
extern const QByteArray DefaultRankingFile;

// The bytes of TOVEK.TXT in the working folder, or "(missing)".
QByteArray rankingFileBytes();

// Replaces TOVEK.TXT in the working folder by `bytes`; false if that failed.
bool writeRankingFile(const QByteArray &bytes);

// Makes every file write beyond a few bytes fail, as a full disk does, while it
// lives. File permissions cannot stand in for this: CI runs the tests as root,
// whom a read-only file or folder does not stop, but a file-size limit stops
// anyone. The limit lets the first bytes through, so a save that would commit a
// half-written file is caught too.
class FullDisk {
public:
    FullDisk();
    ~FullDisk() { clear(); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    void clear();

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = true;
};
