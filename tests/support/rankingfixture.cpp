/*
 * Implements the ranking-file helpers on TOVEK.TXT in the current folder. Also implements
 * FullDisk, which lowers the process's file-size limit until clear() or the destructor.
 */
#include "rankingfixture.h"

#include "core/defaultranking.h"
#include "core/rankingfile.h"

#include <QFile>
#include <csignal>

const QByteArray DefaultRankingFile = data::encodeLines(data::defaultRanking()).bytes;

QByteArray rankingFileBytes() {
    QFile f(QStringLiteral("TOVEK.TXT"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

bool writeRankingFile(const QByteArray &bytes) {
    QFile f(QStringLiteral("TOVEK.TXT"));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

FullDisk::FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // SIGXFSZ is ignored so that a write past the 10-byte limit fails with an error instead of
    // killing the test.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &limited);
}

void FullDisk::clear() {
    if (!active_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
    active_ = false;
}
