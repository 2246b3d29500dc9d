/*
 * Checks the placing of a window: an edge is half the difference between two lengths, with the
 * difference first rounded to the nearest integer (halves going to the even one). The window's
 * top-left corner comes from the display size, its usable area and the window's size. A window
 * that fits is centred on the whole display, and one larger than the area either way starts at the
 * area's top-left corner.
 */
#include "core/centerform.h"

#include <QtTest>

class TestCenterForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edgeIsHalfTheRoundedDifference_data() {
        QTest::addColumn<float>("display");
        QTest::addColumn<float>("window");
        QTest::addColumn<int>("edge");
        // 15360 - 4860 = 10500, and half of it is 5250.
        QTest::newRow("15360 and 4860") << 15360.f << 4860.f << 5250;
        // 5251 / 2 = 2625.5, and the half is dropped to give 2625.
        QTest::newRow("odd difference loses its half twip") << 5251.f << 0.f << 2625;
        QTest::newRow("window larger than the display") << 0.f << 301.f << -150;
        // 100.5 rounds to 100, giving 50; 101.5 rounds to 102, giving 51.
        QTest::newRow("half twip rounds to even, down") << 100.5f << 0.f << 50;
        QTest::newRow("half twip rounds to even, up") << 101.5f << 0.f << 51;
        // 0 - 2.5 = -2.5 rounds to -2, giving -1.
        QTest::newRow("negative half rounds to even") << 0.f << 2.5f << -1;
    }
    void edgeIsHalfTheRoundedDifference() {
        QFETCH(float, display);
        QFETCH(float, window);
        QFETCH(int, edge);
        QCOMPARE(game::centredEdge(display, window), edge);
    }

    void windowLargerThanTheScreenStartsAtItsTopLeftCorner_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("place");
        // Twips of a 640 x 480 display, and the title window at double size with its frame.
        const QSize display(9600, 7200);
        const QSize doubleTitle(10830, 7620);
        QTest::newRow("fits: centred on the display")
            << QRect({0, 0}, display) << QSize(5400, 3600) << QPoint(2100, 1800);
        QTest::newRow("fits beside a panel: still centred on the display")
            << QRect(0, 450, 9600, 6750) << QSize(5400, 3600) << QPoint(2100, 1800);
        QTest::newRow("larger both ways") << QRect({0, 0}, display) << doubleTitle << QPoint(0, 0);
        QTest::newRow("only taller than the area, below a top panel")
            << QRect(0, 450, 9600, 6750) << QSize(9000, 7000) << QPoint(0, 450);
        QTest::newRow("only wider, beside a left panel")
            << QRect(600, 0, 9000, 7200) << QSize(9300, 3600) << QPoint(600, 0);
    }
    void windowLargerThanTheScreenStartsAtItsTopLeftCorner() {
        QFETCH(QRect, area);
        QFETCH(QSize, window);
        QFETCH(QPoint, place);
        // The display is fixed at 9600 x 7200 twips. Only the area and the window change between
        // rows.
        QCOMPARE(game::windowPlace(QSize(9600, 7200), area, window), place);
    }
};

// Pure arithmetic needs no GUI application.
QTEST_GUILESS_MAIN(TestCenterForm)
#include "tst_centerform.moc"
