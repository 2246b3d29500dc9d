#pragma once
// The ranking file as tests see it: the default bytes, and TOVEK.TXT in the
// current working folder read or written directly.

#include <QByteArray>

// The 99-byte default ranking file.
extern const QByteArray DefaultRankingFile;

// The bytes of TOVEK.TXT in the working folder, or "(missing)".
QByteArray rankingFileBytes();

// Replaces TOVEK.TXT in the working folder by `bytes`; false if that failed.
bool writeRankingFile(const QByteArray &bytes);
