#include "game/centerform.h"

#include <QtTest>

class TestCenterForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edgeIsHalfTheRoundedDifference_data() {
        QTest::addColumn<float>("display");
        QTest::addColumn<float>("window");
        QTest::addColumn<int>("edge");
        QTest::newRow("15360 and 4860") << 15360.f << 4860.f << 5250;
        QTest::newRow("odd difference loses its half twip") << 5251.f << 0.f << 2625;
        QTest::newRow("window larger than the display") << 0.f << 301.f << -150;
        QTest::newRow("half twip rounds to even, down") << 100.5f << 0.f << 50;
        QTest::newRow("half twip rounds to even, up") << 101.5f << 0.f << 51;
        QTest::newRow("negative half rounds to even") << 0.f << 2.5f << -1;
    }
    void edgeIsHalfTheRoundedDifference() {
        QFETCH(float, display);
        QFETCH(float, window);
        QFETCH(int, edge);
        QCOMPARE(game::centredEdge(display, window), edge);
    }
};

QTEST_GUILESS_MAIN(TestCenterForm)
#include "tst_centerform.moc"
