#include "core/centerform.h"
#include "fakeplatform.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "screens/form2.h"
#include "screens/form3.h"

#include <QtTest>
#include <memory>

using namespace TOVEK1;

namespace {

constexpr double Start = 10 * 3600.0;

// What the windows show at one moment of a match.
struct Sample {
    double second = 0; // since the match began
    bool announcementShown = false;
    bool fightShown = false;
    QString player, opponent; // pictures as "R<element>" (regular) or "F<element>" (final-stage)
    QPoint playerMarker, opponentMarker;
};

} // namespace

class TestFight : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    QHash<qint64, QString> pictureNames;
    QList<Sample> samples;

    // Gives every element of both holders a picture of its own, so that the
    // portraits tell which element they show whatever the artwork looks like.
    void markHolderPictures(ui::Form &holder, const QString &set) {
        for (int k = 0; k <= 18; ++k) {
            if (!holder.hasControl(QStringLiteral("Image1"), k)) continue;
            QImage picture(118, 185, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv((k * 19 + (set == "F" ? 180 : 0)) % 360, 200, 200));
            holder.image(QStringLiteral("Image1"), k).setPicture(picture);
            pictureNames.insert(picture.cacheKey(), set + QString::number(k));
        }
    }

    QString nameOf(const QImage &picture) const {
        if (picture.isNull()) return QStringLiteral("none");
        return pictureNames.value(picture.cacheKey(), QStringLiteral("unknown"));
    }

    // Looks at the windows in the middle of every second of the match.
    void sampleEverySecond(double second = 0.5) {
        fake->at(Start + second, [this, second] {
            Sample s;
            s.second = second;
            s.announcementShown = ui::isLoaded<Form5>() && ui::form<Form5>().Visible();
            if (ui::isLoaded<Form1>()) {
                const Form1 &f = ui::form<Form1>();
                s.fightShown = f.Visible();
                s.player = nameOf(f.playerPortrait().picture());
                s.opponent = nameOf(f.opponentPortrait().picture());
                s.playerMarker = f.marker(0).pos();
                s.opponentMarker = f.marker(1).pos();
            }
            samples.append(s);
            if (second < 600) sampleEverySecond(second + 1);
        });
    }

    const Sample &at(double second) const {
        for (const Sample &s : samples)
            if (s.second == second) return s;
        qFatal("no sample at %g s", second);
    }

    void setUpMatch(int stage, const QString &playerAttack, const QString &playerDefence,
                    const QString &opponentAttack, const QString &opponentDefence) {
        StaffName[0] = QStringLiteral("ロズ");
        StaffName[stage] = QStringLiteral("相手");
        ShopName[stage] = QStringLiteral("渋谷");
        AttackPattern[0] = playerAttack;
        DefencePattern[0] = playerDefence;
        AttackPattern[stage] = opponentAttack;
        DefencePattern[stage] = opponentDefence;
        Stage = stage;
        MatchContinue = True;
    }

    // Plays one match; returns its length in seconds.
    double playMatch() {
        const double began = fake->now;
        PlayMatch();
        return fake->now - began;
    }

    void typeInPicture1(const QString &text) {
        ui::PictureBox &box = ui::form<Form1>().pictureBox(QStringLiteral("Picture1"));
        const int key = text == "~" ? Qt::Key_AsciiTilde : text == "a" ? Qt::Key_A : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, &box, Qt::Key(key), text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &box, Qt::Key(key), text, Qt::NoModifier);
    }

private Q_SLOTS:
    void initTestCase() {
        setUpTestApplication();
        markHolderPictures(ui::form<Form2>(), QStringLiteral("R"));
        markHolderPictures(ui::form<Form3>(), QStringLiteral("F"));
    }

    void init() {
        fake = std::make_unique<FakePlatform>();
        fake->now = Start;
        ResetState();
        samples.clear();
        sampleEverySecond();
        // No match here lasts that long: fail rather than play on for ever.
        fake->at(Start + 900, [] { throw WaitsForever("the match does not end"); });
    }

    void cleanup() {
        ui::unload<Form1>();
        ui::unload<Form5>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fake.reset();
    }

    void announcementNamesTheFightersAndTheShop() {
        setUpMatch(5, "0", "0", "1", "1");
        StaffName[5] = QStringLiteral("ミカ");
        ShopName[5] = QStringLiteral("青葉台");
        QString names[2], stageLine, caption;
        bool announcementShown = false, fightLoaded = false, fightShown = true;
        fake->at(Start + 1.5, [&] {
            names[0] = ui::form<Form5>().nameLabel(0).caption();
            names[1] = ui::form<Form5>().nameLabel(1).caption();
            stageLine = ui::form<Form5>().stageLabel().caption();
            announcementShown = ui::form<Form5>().Visible();
            fightLoaded = ui::isLoaded<Form1>();
            fightShown = fightLoaded && ui::form<Form1>().Visible();
            caption = fightLoaded ? ui::form<Form1>().Caption() : QString();
        });
        playMatch();
        QCOMPARE(names[0], QStringLiteral("ロズ"));
        QCOMPARE(names[1], QStringLiteral("ミカ"));
        QCOMPARE(stageLine, QStringLiteral("Stage：青葉台店"));
        QVERIFY(announcementShown);
        QVERIFY(fightLoaded);
        QVERIFY(!fightShown);
        QCOMPARE(caption, QStringLiteral("ロズ VS ミカ"));
        QCOMPARE(ui::form<Form1>().Caption(), QStringLiteral("ロズ VS ミカ"));
        QCOMPARE(ui::form<Form1>().nameLabel(0).caption(), QStringLiteral("ロズ"));
        QCOMPARE(ui::form<Form1>().nameLabel(1).caption(), QStringLiteral("ミカ"));
    }

    void namesWithPercentSignsAreShownAsTyped() {
        // Texts are templates filled in one go: a name's own "%1" is never filled again.
        setUpMatch(5, "0", "0", "1", "1");
        StaffName[0] = QStringLiteral("%2");
        StaffName[5] = QStringLiteral("50%1");
        ShopName[5] = QStringLiteral("%1");
        QString stageLine;
        fake->at(Start + 1.5, [&] { stageLine = ui::form<Form5>().stageLabel().caption(); });
        playMatch();
        QCOMPARE(stageLine, QStringLiteral("Stage：%1店"));
        QCOMPARE(ui::form<Form1>().Caption(), QStringLiteral("%2 VS 50%1"));
    }

    void announcementLastsThreeSecondsThenTheFightIsShown() {
        setUpMatch(4, "0", "0", "1", "1");
        playMatch();
        for (double second : {0.5, 1.5, 2.5}) {
            QVERIFY(at(second).announcementShown);
            QVERIFY(!at(second).fightShown);
        }
        QVERIFY(!at(3.5).announcementShown);
        QVERIFY(at(3.5).fightShown);
        QVERIFY(!ui::isLoaded<Form5>());
    }

    void bothWindowsCentreThemselvesOnLoad() {
        fake->display = QSize(15360, 11520);
        // A window stands on whole pixels: within one pixel of the centred edge.
        const auto centred = [this](const ui::Form &f) {
            const int left = game::centredEdge(fake->display.width(), f.Width());
            const int top = game::centredEdge(fake->display.height(), f.Height());
            return qAbs(f.Left() - left) < ui::TwipsPerPixel && qAbs(f.Top() - top) < ui::TwipsPerPixel;
        };
        QVERIFY(centred(ui::form<Form5>()));
        QVERIFY(centred(ui::form<Form1>()));
        QVERIFY(ui::form<Form1>().Left() > 2580); // not where the layout stored it
    }

    void markersStandOnTheirScalesAtFullAndEmpty() {
        // Every exchange hits: the player empties in the tenth turn, the opponent keeps 1.
        setUpMatch(5, "0", "0", "1", "1");
        playMatch();
        const Sample &first = at(3.5);
        QCOMPARE(first.playerMarker, QPoint(241, 224));
        QCOMPARE(first.opponentMarker, QPoint(241, 264));
        const Form1 &f = ui::form<Form1>();
        QCOMPARE(f.marker(0).pos(), QPoint(80, 224));
        QCOMPARE(f.marker(1).pos(), QPoint(96, 264));
    }

    void opponentAttacksFollowTheDriftingPatterns() {
        // Defence "12" against attack "102": 1-1, 2-0, 1-2, 2-1, 1-0, 2-2, then again;
        // the player's attacks are all blocked.
        setUpMatch(3, "0", "12", "102", "0");
        playMatch();
        const QStringList player = {"R1", "R8", "R8", "R8", "R8", "R2"};
        const QStringList opponent = {"R14", "R13", "R15", "R14", "R13", "R15"};
        for (int turn = 0; turn < 12; ++turn) {
            const Sample &s = at(3 + 3 * turn + 1.5);
            QCOMPARE(s.player, player[turn % 6]);
            QCOMPARE(s.opponent, opponent[turn % 6]);
            const Sample &answer = at(3 + 3 * turn + 2.5);
            QCOMPARE(answer.player, QStringLiteral("R3"));
            QCOMPARE(answer.opponent, QStringLiteral("R10"));
        }
        QCOMPARE(MatchContinue, False);
    }

    void matchEndsAsItsResultSays_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("opponentAttack");
        QTest::addColumn<QString>("opponentDefence");
        QTest::addColumn<int>("stageAfter");
        QTest::addColumn<int>("matchContinue");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("opponent");
        QTest::addColumn<double>("seconds");
        // The player attacks with 0 and defends with 0. Every exchange hits: the
        // player loses in the tenth turn, whose opponent attack takes 2 seconds only.
        QTest::newRow("loss at stage 5") << 5 << "1"
                                         << "1" << 5 << int(False) << "R7"
                                         << "R16" << 3 + 9 * 3 + 2.0;
        QTest::newRow("loss at stage 1") << 1 << "2"
                                         << "2" << 1 << int(False) << "R7"
                                         << "F16" << 3 + 9 * 3 + 2.0;
        QTest::newRow("win at stage 5") << 5 << "0"
                                        << "1" << 4 << int(True) << "R6"
                                        << "R17" << 3 + 10 * 3.0;
        QTest::newRow("win at stage 2") << 2 << "0"
                                        << "2" << 1 << int(True) << "R6"
                                        << "R17" << 3 + 10 * 3.0;
        // The final win poses six times a second, then three seconds.
        QTest::newRow("final win") << 1 << "0"
                                   << "1" << 0 << int(False) << "F1"
                                   << "F17" << 3 + 10 * 3 + 9.0;
    }
    void matchEndsAsItsResultSays() {
        QFETCH(int, stage);
        QFETCH(QString, opponentAttack);
        QFETCH(QString, opponentDefence);
        QFETCH(int, stageAfter);
        QFETCH(int, matchContinue);
        QFETCH(QString, player);
        QFETCH(QString, opponent);
        QFETCH(double, seconds);
        setUpMatch(stage, "0", "0", opponentAttack, opponentDefence);
        QCOMPARE(playMatch(), seconds);
        QCOMPARE(int(Stage), stageAfter);
        QCOMPARE(int(MatchContinue), matchContinue);
        QCOMPARE(nameOf(ui::form<Form1>().playerPortrait().picture()), player);
        QCOMPARE(nameOf(ui::form<Form1>().opponentPortrait().picture()), opponent);
        QVERIFY(ui::form<Form1>().Visible());
    }

    void finalWinAlternatesThePlayersPoses() {
        setUpMatch(1, "0", "0", "0", "1");
        playMatch();
        // Ten turns end at 33 s; then six 1-second poses and a 3-second one.
        const QStringList poses = {"R6", "F1", "R6", "F1", "R6", "F1", "F1", "F1", "F1"};
        for (int i = 0; i < poses.size(); ++i) {
            QCOMPARE(at(33.5 + i).player, poses[i]);
            QCOMPARE(at(33.5 + i).opponent, QStringLiteral("F17"));
        }
    }

    void finalStageOpponentIsShownFromTheFinalSet() {
        // Turn one: 0 against 0 blocked, then 0 against 1 a hit.
        setUpMatch(1, "0", "0", "0", "1");
        playMatch();
        QCOMPARE(at(4.5).player, QStringLiteral("R0"));
        QCOMPARE(at(4.5).opponent, QStringLiteral("F13"));
        QCOMPARE(at(5.5).player, QStringLiteral("R3"));
        QCOMPARE(at(5.5).opponent, QStringLiteral("F18"));
    }

    void strayPatternCharactersPlayAsMoveZero_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("set");
        QTest::newRow("regular set") << 3 << "R";
        QTest::newRow("final-stage set") << 1 << "F";
    }
    void strayPatternCharactersPlayAsMoveZero() {
        QFETCH(int, stage);
        QFETCH(QString, set);
        // The opponent's 3 to 9 and non-digits meet the player's 0 (blocked) and 1 (a hit).
        setUpMatch(stage, "1", "0", "3x9 5", "7?82");
        playMatch();
        for (int turn = 0; turn < 10; ++turn) {
            QCOMPARE(at(3 + 3 * turn + 1.5).player, QStringLiteral("R0"));
            QCOMPARE(at(3 + 3 * turn + 1.5).opponent, set + "13");
            QCOMPARE(at(3 + 3 * turn + 2.5).player, QStringLiteral("R4"));
            // "2" is a real move: the player's 1 still hits it.
            QCOMPARE(at(3 + 3 * turn + 2.5).opponent, set + "18");
        }
        QCOMPARE(int(Stage), stage - 1);
    }

    void hiddenKeyLeavesTheOpponentOneAtTheEndOfTheTurn_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<double>("seconds");
        // The player hits every time and is always blocked: she wins in ten turns.
        QTest::newRow("nothing typed") << QStringList() << 33.0;
        // Typed in the last turn, after the blow that emptied the opponent.
        QTest::newRow("tilde in the last turn") << QStringList{"~"} << 36.0;
        QTest::newRow("tilde twice in one turn counts once") << QStringList{"~", "~"} << 36.0;
        QTest::newRow("other keys do nothing") << QStringList{"a", "～"} << 33.0;
    }
    void hiddenKeyLeavesTheOpponentOneAtTheEndOfTheTurn() {
        QFETCH(QStringList, typed);
        QFETCH(double, seconds);
        setUpMatch(5, "1", "0", "0", "0");
        fake->at(Start + 32.5, [&] {
            for (const QString &text : typed)
                typeInPicture1(text);
        });
        QCOMPARE(playMatch(), seconds);
        QCOMPARE(TildeHit, False);
        QCOMPARE(int(Stage), 4);
    }

    void hiddenKeyEarlyInATurnStillWaitsForItsEnd() {
        // Typed while the opponent attacks: the player's blow of that turn counts first.
        setUpMatch(5, "1", "0", "0", "0");
        fake->at(Start + 3 + 3 * 4 + 0.5, [&] { typeInPicture1("~"); });
        // Turns 1-5 bring the opponent to 5, the key to 1, one more turn to 0.
        QCOMPARE(playMatch(), 3 + 6 * 3.0);
        QCOMPARE(int(Stage), 4);
    }

    void hiddenKeyAfterTheLastTurnCarriesIntoTheNextMatch() {
        setUpMatch(1, "1", "0", "0", "0");
        fake->at(Start + 35.5, [&] { typeInPicture1("~"); }); // during the final poses
        playMatch();
        QCOMPARE(TildeHit, True);

        // The next game: the key takes effect at the end of the first turn.
        ui::unload<Form1>();
        setUpMatch(5, "1", "0", "0", "0");
        QCOMPARE(playMatch(), 3 + 2 * 3.0);
        QCOMPARE(TildeHit, False);
        QCOMPARE(int(Stage), 4);
    }

    void allBlockedMatchGoesOnUntilTheWindowIsClosed() {
        setUpMatch(5, "012", "21", "21", "012");
        fake->at(Start + 300.5, [] { ui::form<Form1>().close(); });
        bool returned = false;
        try {
            PlayMatch();
            returned = true;
        } catch (const ui::ProgramEnded &) {
        }
        QVERIFY(!returned);
        QVERIFY(fake->ended);
        QCOMPARE(fake->now, Start + 300.5);
        // Still playing: the poses kept changing to the end, both sides untouched.
        QCOMPARE(at(295.5).player, QStringLiteral("R1"));
        QCOMPARE(at(296.5).player, QStringLiteral("R4"));
        QCOMPARE(at(297.5).player, QStringLiteral("R2"));
        QCOMPARE(at(299.5).player, QStringLiteral("R5"));
        QCOMPARE(at(299.5).playerMarker, QPoint(241, 224));
        QCOMPARE(at(299.5).opponentMarker, QPoint(241, 264));
    }

    void unloadingTheFightWindowFromTheFlowDoesNotEndTheProgram() {
        setUpMatch(5, "0", "0", "1", "1");
        playMatch();
        ui::unload<Form1>();
        QVERIFY(!fake->ended);
        QVERIFY(!ui::isLoaded<Form1>());
    }
};

QTEST_MAIN(TestFight)
#include "tst_fight.moc"
