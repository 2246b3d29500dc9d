// Long play: the game never ends by itself, and a party or a shop counter plays
// it for hours in one process. Many whole games through the real windows, on the
// test platform's virtual clock, must leave the heap as they found it.
#include "fakeplatform.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "screens/demoform.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "scriptedplayer.h"
#include "ui/controls.h"

#include <QtTest>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define KELEVAN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELEVAN_OWN_ALLOCATOR 1
#endif
#endif

namespace {

// Bytes the program has allocated and not freed.
qint64 heapInUse() {
    return qint64(mallinfo2().uordblks);
}

// The icon of a window of class F built afresh, then the window unloaded.
template <class F> qint64 iconOfAFreshWindow() {
    const qint64 key = ui::form<F>().windowIcon().cacheKey();
    ui::unload<F>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return key;
}

} // namespace

class TestLongPlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        QVERIFY(dir_.isValid());
        previous_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
        QFile::remove(QStringLiteral("TOVEK.TXT"));
        TOVEK1::ResetState();
    }

    void cleanup() {
        unloadAllWindows();
        QDir::setCurrent(previous_);
    }

    void theHeapStaysFlatFromGameToGame_data() {
        QTest::addColumn<QString>("defence");
        QTest::addColumn<bool>("tilde");
        QTest::addColumn<int>("matchesPerGame");
        // Lost at the first match, as a passer-by plays: the ranking never
        // changes. Or every match won with the hidden key, through the final
        // pictures to first place, and the ranking shifts every game (defence
        // "1": against her own copy in the ranking a match still ends).
        QTest::newRow("lost at the first match") << QStringLiteral("0") << false << 1;
        QTest::newRow("won through the final") << QStringLiteral("1") << true << 5;
    }
    void theHeapStaysFlatFromGameToGame() {
#ifdef KELEVAN_OWN_ALLOCATOR
        QSKIP("the sanitizer's allocator keeps the heap away from mallinfo2");
#endif
        QFETCH(QString, defence);
        QFETCH(bool, tilde);
        QFETCH(int, matchesPerGame);
        constexpr int Games = 12;
        // The first games load what is kept for the program's life (the
        // picture holders, fonts, the style's drawings); from here on, nothing.
        constexpr int Settled = 3;
        // The player's own notes of each game (rankings, announcements) grow
        // by well under a kilobyte a game.
        constexpr qint64 BoundPerGame = 4 * 1024;

        FakePlatform fake;
        Player player(fake, QList<Game>(Games, Game{.name = QStringLiteral("Pia"), .defence = defence}));
        // The hidden key once in each fight leaves the opponent 1 energy point.
        qsizetype typedIn = 0;
        const double start = fake.now;
        std::function<void()> watch = [&] {
            if (fake.now - start > Games * 3600.0) throw std::runtime_error("the games never end");
            if (tilde && showing<Form1>() && typedIn < player.matches.size()) {
                QTest::keyClick(&ui::form<Form1>().pictureBox(QStringLiteral("Picture1")), '~');
                typedIn = player.matches.size();
            }
            if (player.rankings.size() < Games) fake.after(1.0, watch);
        };
        fake.after(1.0, watch);

        QList<qint64> atTitle; // after game k: index k
        player.beforeTitleStep = [&] {
            if (atTitle.size() != player.rankings.size()) return;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            atTitle.append(heapInUse());
        };
        QVERIFY(runProgram());
        QCOMPARE(player.rankings.size(), Games);
        QCOMPARE(atTitle.size(), Games + 1);
        QCOMPARE(player.matches.size(), matchesPerGame * Games);
        QCOMPARE(player.rankings.last().names.contains(QStringLiteral("Pia")), tilde);

        QStringList figures;
        for (int k = 1; k <= Games; ++k)
            figures << QStringLiteral("%1").arg(double(atTitle[k] - atTitle[k - 1]) / 1024, 0, 'f', 1);
        const qint64 growth = atTitle[Games] - atTitle[Settled];
        QVERIFY2(growth <= BoundPerGame * (Games - Settled),
                 qPrintable(QStringLiteral("heap growth from game %1 to game %2: %3 kB; kB by game: %4")
                                .arg(Settled)
                                .arg(Games)
                                .arg(double(growth) / 1024, 0, 'f', 1)
                                .arg(figures.join(QLatin1Char(' ')))));
    }

    // The window system keeps its copy of a window's icon under the icon's
    // identity for the program's life: a window built again in the next game
    // must come with the same icon, not one read afresh.
    void aWindowBuiltAgainReusesItsIcon() {
        FakePlatform fake;
        QCOMPARE(iconOfAFreshWindow<Form7>(), iconOfAFreshWindow<Form7>());
        QCOMPARE(iconOfAFreshWindow<Form4>(), iconOfAFreshWindow<Form4>());
        QCOMPARE(iconOfAFreshWindow<Form5>(), iconOfAFreshWindow<Form5>());
        QCOMPARE(iconOfAFreshWindow<Form1>(), iconOfAFreshWindow<Form1>());
        QCOMPARE(iconOfAFreshWindow<Form6>(), iconOfAFreshWindow<Form6>());
        QVERIFY(!ui::form<Form7>().windowIcon().isNull());
    }

    // Every button draws with the first palette of the same colours, but in its
    // own state: a disabled one must look just as Qt draws it.
    void aButtonLooksAsQtDrawsItEnabledOrNot_data() {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void aButtonLooksAsQtDrawsItEnabledOrNot() {
        QFETCH(bool, enabled);
        QWidget window;
        const ui::ControlDef def{.kind = ui::Kind::Button,
                                 .name = QStringLiteral("Command2"),
                                 .left = 120,
                                 .top = 120,
                                 .width = 1695,
                                 .height = 315,
                                 .caption = QStringLiteral("決 定")};
        // Drawn first, enabled: its palette is the one the others share.
        ui::Button first(def, &window);
        (void)first.grab();
        ui::Button ours(def, &window);
        QPushButton qts(def.caption, &window);
        qts.setGeometry(ours.geometry());
        qts.setFocusPolicy(ours.focusPolicy());
        ours.setEnabled(enabled);
        qts.setEnabled(enabled);
        QCOMPARE(ours.grab().toImage(), qts.grab().toImage());
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

QTEST_MAIN(TestLongPlay)
#include "tst_longplay.moc"
