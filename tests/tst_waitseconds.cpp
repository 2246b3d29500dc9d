/*
 * Tests TOVEK1::WaitSeconds on the fake platform's virtual clock. The pause starts from the clock
 * rounded half to even and ends at that start plus the seconds. Wall-clock steps do not change
 * that end, scheduled events still run during the pause, and an end of the program cuts it short.
 * Each test makes its own FakePlatform and sets fake.now before waiting.
 */
#include "fakeplatform.h"
#include "fight/waitseconds.h"
#include "game/tovek1.h"

#include <QtTest>

class TestWaitSeconds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startIsRoundedHalfToEven_data() {
        QTest::addColumn<double>("clock");
        QTest::addColumn<double>("start");
        QTest::newRow("100.6") << 100.6 << 101.0;
        QTest::newRow("100.4") << 100.4 << 100.0;
        QTest::newRow("100.5 goes down to even") << 100.5 << 100.0;
        QTest::newRow("101.5 goes up to even") << 101.5 << 102.0;
    }
    void startIsRoundedHalfToEven() {
        QFETCH(double, clock);
        QFETCH(double, start);
        QCOMPARE(fight::roundedStart(clock), start);
    }

    void pauseEndsAtRoundedStartPlusSeconds_data() {
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("end");
        // 100.6 rounds to 101, so waiting 2 s stops at 103; 101.5 rounds to the even 102, and 102
        // + 3 = 105.
        QTest::newRow("100.6 + 2 ends at 103") << 100.6 << 2.0 << 103.0;
        QTest::newRow("100.4 + 2 ends at 102") << 100.4 << 2.0 << 102.0;
        QTest::newRow("100.5 + 1 ends at 101") << 100.5 << 1.0 << 101.0;
        QTest::newRow("101.5 + 3 ends at 105") << 101.5 << 3.0 << 105.0;
    }
    void pauseEndsAtRoundedStartPlusSeconds() {
        QFETCH(double, begin);
        QFETCH(double, seconds);
        QFETCH(double, end);
        FakePlatform fake;
        fake.now = begin;
        TOVEK1::WaitSeconds(seconds);
        QCOMPARE(fake.now, end);
    }

    void pauseLengthCountsFromTheRoundedStart_data() {
        QTest::addColumn<double>("clock");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("length");
        // The length is measured from the raw clock: 101 + 2 − 100.6 = 2.4 s, and 100 + 2 − 100.4
        // = 1.6 s.
        QTest::newRow("rounded up: longer") << 100.6 << 2.0 << 2.4;
        QTest::newRow("rounded down: shorter") << 100.4 << 2.0 << 1.6;
    }
    void pauseLengthCountsFromTheRoundedStart() {
        QFETCH(double, clock);
        QFETCH(double, seconds);
        QFETCH(double, length);
        // A tolerance is used because differences such as 102 − 100.4 are not exact in double
        // arithmetic.
        QVERIFY(qAbs(fight::pauseLength(clock, seconds) - length) < 1e-9);
    }

    void wallClockStepsDoNotStretchOrCutThePause_data() {
        QTest::addColumn<double>("step");
        QTest::newRow("back an hour (end of daylight saving time)") << -3600.0;
        QTest::newRow("forward an hour") << 3600.0;
        QTest::newRow("back across midnight") << -11.0 * 3600.0;
    }
    void wallClockStepsDoNotStretchOrCutThePause() {
        QFETCH(double, step);
        FakePlatform fake;
        fake.now = 10 * 3600.0;
        // One second into the pause the clock offset jumps by step, yet the pause must still end
        // exactly 2 s after its start at 36000.
        fake.after(1.0, [&] { fake.clockOffset += step; });
        TOVEK1::WaitSeconds(2);
        QCOMPARE(fake.now, 10 * 3600.0 + 2.0);
    }

    void eventsAreHandledDuringThePause() {
        FakePlatform fake;
        fake.now = 500.0;
        double handledAt = -1;
        // This event falls in mid-pause, so handledAt reading 501 shows the wait runs events as
        // they come due.
        fake.at(501.0, [&] { handledAt = fake.now; });
        TOVEK1::WaitSeconds(2);
        QCOMPARE(handledAt, 501.0);
        QCOMPARE(fake.now, 502.0);
    }

    void theEndOfTheProgramDuringAPauseDoesNotReturnToTheCaller() {
        FakePlatform fake;
        fake.now = 500.0;
        fake.at(501.0, [&] { fake.endProgram(); });
        bool returned = false;
        // The end of the program reaches the caller as ui::ProgramEnded thrown out of the wait. So
        // returned stays false and the clock stops at 501, not 504.
        try {
            TOVEK1::WaitSeconds(3);
            returned = true;
        } catch (const ui::ProgramEnded &) {
        }
        QVERIFY(!returned);
        QVERIFY(fake.ended);
        QCOMPARE(fake.now, 501.0);
    }
};

QTEST_MAIN(TestWaitSeconds)
#include "tst_waitseconds.moc"
