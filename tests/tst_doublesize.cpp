// The factor of the double size: twice the desktop's own, whole, and never
// larger than the screen.
#include "core/doublesize.h"

#include <QtTest>

class TestDoubleSize : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void doubleSizeIsTwiceTheDesktopsWholeAndFits_data() {
        QTest::addColumn<double>("desktop");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("factor");
        // The largest window: 353 x 290 pixels of client area at factor 1, and a
        // frame of 2 x 31 that the window manager draws at its own size.
        QTest::newRow("100 %, 1280 x 1024") << 1.0 << QSize(1280, 1024) << 2;
        QTest::newRow("125 %: 2.5, halves up") << 1.25 << QSize(2560, 1440) << 3;
        QTest::newRow("150 %, 1920 x 1080") << 1.5 << QSize(1920, 1050) << 3;
        QTest::newRow("150 %, 1280 x 1024: 3 fits") << 1.5 << QSize(1280, 1024) << 3;
        QTest::newRow("200 %, 3840 x 2160") << 2.0 << QSize(3840, 2130) << 4;
        QTest::newRow("200 %, 1920 x 1080: 4 is too tall") << 2.0 << QSize(1920, 1050) << 3;
        QTest::newRow("height decides: 2 x 290 + 31 = 611 > 600") << 1.0 << QSize(1280, 600) << 1;
        QTest::newRow("width decides: 2 x 353 + 2 = 708 > 700") << 1.0 << QSize(700, 1024) << 1;
        QTest::newRow("a screen too small for any: still 1") << 1.0 << QSize(320, 240) << 1;
    }
    void doubleSizeIsTwiceTheDesktopsWholeAndFits() {
        QFETCH(double, desktop);
        QFETCH(QSize, room);
        QFETCH(int, factor);
        QCOMPARE(game::doubleSizeFactor(desktop, room, QSize(353, 290), QSize(2, 31)), factor);
    }
};

QTEST_GUILESS_MAIN(TestDoubleSize)
#include "tst_doublesize.moc"
