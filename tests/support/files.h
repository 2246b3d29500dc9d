#pragma once
// Files as the tests read and write them directly, without the game's code.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// The bytes of the file at `path`, or "<unreadable>".
inline QByteArray bytesOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

// Writes `bytes` to the file at `path`, failing the test if that fails.
inline void put(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
