// The signals by which a desktop or a terminal ends the game reach it through
// its event loop, where it can still write the player's result.
#include "ui/endingsignals.h"

#include <QtTest>
#include <csignal>
#include <unistd.h>

class TestEndings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void endingSignalsArriveThroughTheEventLoop_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("ignoredFromTheStart");
        QTest::newRow("logout (SIGTERM)") << int(SIGTERM) << false;
        QTest::newRow("terminal closed (SIGHUP)") << int(SIGHUP) << false;
        QTest::newRow("Ctrl+C (SIGINT)") << int(SIGINT) << false;
        QTest::newRow("terminal closed under nohup") << int(SIGHUP) << true;
    }
    void endingSignalsArriveThroughTheEventLoop() {
        QFETCH(int, signal);
        QFETCH(bool, ignoredFromTheStart);
        struct sigaction ignore {};
        ignore.sa_handler = ignoredFromTheStart ? SIG_IGN : SIG_DFL;
        QCOMPARE(::sigaction(signal, &ignore, nullptr), 0);
        QList<int> asked;
        ui::routeEndingSignals([&](int received) { asked << received; });
        QCOMPARE(::kill(::getpid(), signal), 0);
        // A signal sent to itself is handled before kill() returns: nothing runs
        // inside the handler itself...
        QVERIFY(asked.isEmpty());
        if (ignoredFromTheStart) {
            QTest::qWait(100);
            QVERIFY(asked.isEmpty());
            return;
        }
        // ...the event loop hands it over, once.
        QTRY_COMPARE(asked, QList<int>{signal});
        QTest::qWait(50);
        QCOMPARE(asked, QList<int>{signal});
    }
};

QTEST_GUILESS_MAIN(TestEndings)
#include "tst_endings.moc"
