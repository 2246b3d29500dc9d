// Whole games through the real windows and handlers, from the opening demo to
// the ranking screen and back to the title, with a scripted player on the test
// platform's virtual clock.
#include "fakeplatform.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "rankingfixture.h"
#include "screens/demoform.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "scriptedplayer.h"

#include <QtTest>

namespace {

const QString consolation = QStringLiteral("おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。"
                                           "また、あなたが来るのを待っています。");
QString congratulation(const QString &name) {
    return QStringLiteral("おめでとう。") + name +
           QStringLiteral(
               "。見事ベスト５に入る事が出来ましたね。次は、１位、正社員目指してがんばってくださいね。");
}
QString fullTime(const QString &name) {
    return name + QStringLiteral("、よくがんばりましたね。これであなたは立派な正社員。"
                                 "これからは店の看板娘としてがんばってね。");
}

const QStringList defaultNames{"Vidovud", "Vazov", "Reviv", "Zoze", "Zovadu"};

} // namespace

class TestWholeGame : public QObject {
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

    void aFreshInstallStartsWithTheDefaultRanking() {
        FakePlatform fake;
        Player player(fake, {});
        QVERIFY(runProgram());
        QCOMPARE(rankingFileBytes(), DefaultRankingFile);
        QVERIFY(fake.messageBoxes.isEmpty());
        // The demo ran its course (4.8 s) and its music was asked for once.
        QCOMPARE(fake.sounds.size(), 1);
        QCOMPARE(fake.sounds[0].fileName, QStringLiteral("TVDEMO.WAV"));
        QVERIFY(fake.now - 36000.0 >= 4.8 - 1e-9);
    }

    void theRankingFollowsTheNumberOfWins_data() {
        QTest::addColumn<QString>("defence");
        QTest::addColumn<int>("wins");
        QTest::addColumn<QStringList>("ranking");
        // Attack "0" against the default opponents; the defence decides how far she gets.
        QTest::newRow("no win") << "0" << 0 << defaultNames;
        QTest::newRow("two wins") << "021" << 2 << QStringList{"Vidovud", "Vazov", "Reviv", "Pia", "Zoze"};
        QTest::newRow("four wins") << "1" << 4 << QStringList{"Vidovud", "Pia", "Vazov", "Reviv", "Zoze"};
        QTest::newRow("five wins") << "102" << 5 << QStringList{"Pia", "Vidovud", "Vazov", "Reviv", "Zoze"};
    }
    void theRankingFollowsTheNumberOfWins() {
        QFETCH(QString, defence);
        QFETCH(int, wins);
        QFETCH(QStringList, ranking);
        // A file with LF line ends loads the same; the OK button writes it back in the classic form.
        QByteArray lfOnly = DefaultRankingFile;
        lfOnly.replace("\r\n", "\n");
        QVERIFY(writeRankingFile(lfOnly));

        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = defence}});
        QVERIFY(runProgram());

        QCOMPARE(player.rankings.size(), 1);
        QCOMPARE(player.rankings[0].names, ranking);
        const QString message = wins == 0   ? consolation
                                : wins == 5 ? fullTime(QStringLiteral("Pia"))
                                            : congratulation(QStringLiteral("Pia"));
        QCOMPARE(player.rankings[0].message, message);
        const QStringList ladder{"Zovadu", "Zoze", "Reviv", "Vazov", "Vidovud"};
        QCOMPARE(player.opponents(0), ladder.mid(0, std::min(wins + 1, 5)));

        // The saved file: the five rows in order, the player with her patterns.
        const QMap<QString, QByteArray> rows{{"Vidovud", "2120021\r\n21200210\r\nVidovud\r\n"},
                                             {"Vazov", "1122\r\n112200\r\nVazov\r\n"},
                                             {"Reviv", "102\r\n120\r\nReviv\r\n"},
                                             {"Zoze", "10\r\n1\r\nZoze\r\n"},
                                             {"Zovadu", "12\r\n112200\r\nZovadu\r\n"},
                                             {"Pia", "0\r\n" + defence.toLatin1() + "\r\nPia\r\n"}};
        QByteArray saved;
        for (const QString &name : ranking)
            saved += rows[name];
        QCOMPARE(rankingFileBytes(), saved);
    }

    void theNextGameFightsTheRankingTheLastOneLeft() {
        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = QStringLiteral("102")},
                             Game{.name = QStringLiteral("Quin"), .defence = QStringLiteral("102")}});
        QVERIFY(runProgram());

        QCOMPARE(player.rankings.size(), 2);
        // Game 2 starts against the new fifth place and climbs to Pia, who fights
        // with the patterns she entered and, starting first, beats her own copy.
        QCOMPARE(player.opponents(1), (QStringList{"Zoze", "Reviv", "Vazov", "Vidovud", "Pia"}));
        QCOMPARE(player.rankings[1].names, (QStringList{"Pia", "Quin", "Vidovud", "Vazov", "Reviv"}));
        QCOMPARE(player.rankings[1].message, congratulation(QStringLiteral("Quin")));
        QCOMPARE(TOVEK1::AttackPattern[1], QStringLiteral("0"));
        QCOMPARE(TOVEK1::DefencePattern[1], QStringLiteral("102"));
    }

    void theDataFileMenuBetweenGamesRereadsOrRewrites() {
        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = QStringLiteral("021")},
                             Game{.title = {Game::DataFileNo, Game::DataFileYes, Game::End}}});
        // Someone edits the saved ranking outside the game before the menu is used.
        const QByteArray edited =
            "0\r\n0\r\nA\r\n0\r\n0\r\nB\r\n0\r\n0\r\nC\r\n0\r\n0\r\nD\r\n0\r\n0\r\nRuth\r\n";
        player.beforeTitleStep = [&] {
            if (player.rankings.size() == 1 && player.namesAfterDataFileMenu.isEmpty()) {
                QCOMPARE(TOVEK1::StaffName[4], QStringLiteral("Pia"));
                QVERIFY(writeRankingFile(edited));
            }
        };
        QVERIFY(runProgram());

        QCOMPARE(fake.messageBoxes.size(), 2);
        // No: the file stays as edited and is read again; Yes: the default comes back and is read.
        QCOMPARE(player.namesAfterDataFileMenu.value(0), (QStringList{"A", "B", "C", "D", "Ruth"}));
        QCOMPARE(player.namesAfterDataFileMenu.value(1), defaultNames);
        QCOMPARE(rankingFileBytes(), DefaultRankingFile);
    }

    void endOnTheTitleScreenLeavesTheFileAlone() {
        const QByteArray earned = QByteArray(DefaultRankingFile).replace("Zovadu", "Ruth");
        QVERIFY(writeRankingFile(earned));
        FakePlatform fake;
        Player player(fake, {Game{.title = {Game::End}}});
        QVERIFY(runProgram());
        QVERIFY(fake.ended);
        QCOMPARE(TOVEK1::StaffName[5], QStringLiteral("Ruth"));
        QCOMPARE(rankingFileBytes(), earned);
    }

    // The desktop ends the game (a logout, the terminal closed, Ctrl+C, the
    // window destroyed), or asks it to quit (Alt+F4, a dock's or taskbar's Quit):
    // a ranking on the screen is the player's result and is written; anywhere
    // else the game ends and the file stays as it was.
    void theDesktopEndingTheGameKeepsTheRankingItShowed_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QByteArray>("saved"); // empty: the file as it was
        const QByteArray twoWins = "2120021\r\n21200210\r\nVidovud\r\n1122\r\n112200\r\nVazov\r\n"
                                   "102\r\n120\r\nReviv\r\n0\r\n021\r\nPia\r\n10\r\n1\r\nZoze\r\n";
        for (const char *how : {"ends", "asks to quit"}) {
            const auto row = [how](const char *screen, const QByteArray &saved) {
                QTest::addRow("%s at the %s", how, screen)
                    << QString::fromLatin1(how) << QString::fromLatin1(screen) << saved;
            };
            row("ranking after two wins", twoWins);
            row("ranking after no win", DefaultRankingFile);
            row("title", {});
            row("pattern entry", {});
            row("announcement", {});
            row("fight", {});
        }
    }
    void theDesktopEndingTheGameKeepsTheRankingItShowed() {
        QFETCH(QString, how);
        QFETCH(QString, screen);
        QFETCH(QByteArray, saved);
        // A ranking of the player's own, in the file's plain LF form: anything the
        // ending writes shows as the classic CR LF form.
        QByteArray before = DefaultRankingFile;
        before.replace("\r\n", "\n");
        QVERIFY(writeRankingFile(before));
        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"),
                                  .defence = screen.contains(u"no win") ? QStringLiteral("0")
                                                                        : QStringLiteral("021")}});
        const auto endAt = [&](QWidget &window) {
            if (how == u"ends")
                TOVEK1::EndWithoutAsking();
            else
                window.windowHandle()->close();
        };
        const auto play = fake.onPlayerTurn;
        fake.onPlayerTurn = [&] {
            if (screen.startsWith(u"ranking") && showing<Form6>()) endAt(ui::form<Form6>());
            if (screen == u"title" && showing<Form7>()) endAt(ui::form<Form7>());
            if (screen == u"pattern entry" && showing<Form4>()) endAt(ui::form<Form4>());
            return play();
        };
        // The announcement and the fight show while the player waits: looked for every half second.
        std::function<void()> look = [&] {
            if (screen == u"announcement" && showing<Form5>()) endAt(ui::form<Form5>());
            if (screen == u"fight" && showing<Form1>()) endAt(ui::form<Form1>());
            fake.after(0.5, look);
        };
        fake.after(0.5, look);
        QVERIFY(runProgram());
        QVERIFY(fake.ended);
        QVERIFY(player.rankings.isEmpty());
        QVERIFY(fake.messageBoxes.isEmpty());
        QCOMPARE(rankingFileBytes(), saved.isEmpty() ? before : saved);
    }

    // A ranking kept waiting after a failed save the player gave up on is
    // written too, once the cause is gone, without asking.
    void theDesktopEndingTheGameWritesARankingThatWaits() {
        QVERIFY(writeRankingFile(DefaultRankingFile));
        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = QStringLiteral("021")}});
        // At the ranking a folder stands in the file's way: the save fails and
        // she gives up; back at the title it is gone when the desktop ends the game.
        const auto play = fake.onPlayerTurn;
        const auto step = [&] {
            if (showing<Form6>()) {
                QVERIFY(QFile::remove(u"TOVEK.TXT"_qs));
                QVERIFY(QDir().mkdir(u"TOVEK.TXT"_qs));
                fake.messageBoxAnswers.push_back(ui::mb::Cancel);
            } else if (showing<Form7>() && TOVEK1::SavePending) {
                QVERIFY(QDir().rmdir(u"TOVEK.TXT"_qs));
                TOVEK1::EndWithoutAsking();
            }
        };
        fake.onPlayerTurn = [&] {
            step();
            return play();
        };
        QVERIFY(runProgram());
        QCOMPARE(player.rankings.size(), 1);
        QCOMPARE(fake.messageBoxes.size(), 1);
        QVERIFY(rankingFileBytes().endsWith("0\r\n021\r\nPia\r\n10\r\n1\r\nZoze\r\n"));
        QCOMPARE(TOVEK1::SavePending, TOVEK1::False);
    }

    void aSecondStartOnTheSameFolderTellsAndEndsAtOnce() {
        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = QStringLiteral("021")},
                             Game{.name = QStringLiteral("Quin"), .defence = QStringLiteral("021")}});
        // While the first game waits at its title after a saved game, the
        // player starts the game a second time in the same folder.
        bool secondStarted = false, secondEnded = false, copyLeft = false;
        QByteArray fileBefore, fileAfter;
        qsizetype boxesBefore = 0, soundsBefore = 0;
        double timeTaken = -1;
        player.beforeTitleStep = [&] {
            if (player.rankings.size() != 1 || secondStarted) return;
            secondStarted = true;
            fileBefore = rankingFileBytes();
            // As if the first game were saving right now: its copy stays.
            QFile copy(QStringLiteral(".kelevan-TOVEK.TXT.tmp"));
            copyLeft = copy.open(QIODevice::WriteOnly) && copy.write(fileBefore) == fileBefore.size();
            copy.close();
            boxesBefore = fake.messageBoxes.size();
            soundsBefore = fake.sounds.size();
            const double startedAt = fake.now;
            secondEnded = runProgram();
            timeTaken = fake.now - startedAt;
            fileAfter = rankingFileBytes();
            copyLeft = copyLeft && QFile::exists(QStringLiteral(".kelevan-TOVEK.TXT.tmp"));
            QFile::remove(QStringLiteral(".kelevan-TOVEK.TXT.tmp"));
        };
        QVERIFY(runProgram());
        QVERIFY(secondStarted);

        QVERIFY(secondEnded);
        QCOMPARE(fake.messageBoxes.size(), boxesBefore + 1);
        const QString prompt = fake.messageBoxes[boxesBefore].prompt;
        QVERIFY2(prompt.contains("もう一つのケレヴァンが動いています"), qPrintable(prompt));
        QCOMPARE(fake.messageBoxes[boxesBefore].style & 0x7, int(ui::mb::OkOnly));
        // No demo, no music, and the file as the first game left it.
        QCOMPARE(timeTaken, 0.0);
        QCOMPARE(fake.sounds.size(), soundsBefore);
        QCOMPARE(fileAfter, fileBefore);
        QVERIFY(copyLeft);
        // The first game goes on and saves its next result.
        QCOMPARE(player.rankings.size(), 2);
        QCOMPARE(player.rankings[1].names, (QStringList{"Vidovud", "Vazov", "Reviv", "Pia", "Quin"}));
        QVERIFY(rankingFileBytes().endsWith("Pia\r\n0\r\n021\r\nQuin\r\n"));
    }

    void closingTheFightWindowEndsTheProgramAndSavesNothing() {
        QVERIFY(writeRankingFile(DefaultRankingFile));
        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = QStringLiteral("102")}});
        bool closed = false;
        player.beforeTitleStep = [&] {
            if (closed) QFAIL("the program went on after its fight window was closed");
        };
        // Well into the second match, the user closes the fight window.
        fake.at(fake.now + 70, [&] {
            QVERIFY(showing<Form1>());
            QCOMPARE(player.opponents(0).size(), 2);
            closed = true;
            ui::form<Form1>().close();
        });
        QVERIFY(runProgram());
        QVERIFY(closed);
        QVERIFY(fake.ended);
        QVERIFY(player.rankings.isEmpty());
        QCOMPARE(rankingFileBytes(), DefaultRankingFile);
    }

    void aTildeDuringTheFinalPicturesTakesEffectInTheNextGamesFirstTurn() {
        FakePlatform fake;
        Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = QStringLiteral("102")},
                             Game{.name = QStringLiteral("Quin"), .defence = QStringLiteral("0")}});
        // "~" once the fifth match is won, while the final pictures alternate.
        bool typed = false;
        std::function<void()> lookForFinalPictures = [&] {
            if (TOVEK1::Stage == 0 && showing<Form1>()) {
                QTest::keyClick(&ui::form<Form1>().pictureBox(QStringLiteral("Picture1")), '~');
                QCOMPARE(TOVEK1::TildeHit, TOVEK1::True);
                typed = true;
                return;
            }
            fake.after(0.5, lookForFinalPictures);
        };
        fake.after(0.5, lookForFinalPictures);
        QVERIFY(runProgram());
        QVERIFY(typed);

        // Game 2, first match: Quin's attack hits Zoze every time. The key leaves
        // Zoze 1 after the first turn, so the second turn ends the match: 3 s of
        // announcement, two turns of 3 s and the flow's 2 s until the next one.
        const QList<Announced> &m = player.matches;
        int first = -1;
        for (int i = 0; i < m.size(); ++i)
            if (m[i].game == 1 && first < 0) first = i;
        QVERIFY(first >= 0 && first + 1 < m.size());
        QCOMPARE(m[first].opponent, QStringLiteral("Zoze"));
        QVERIFY2(qAbs(m[first + 1].at - m[first].at - 11.0) <= 1.0,
                 qPrintable(QString::number(m[first + 1].at - m[first].at)));
        QCOMPARE(TOVEK1::TildeHit, TOVEK1::False);
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

QTEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
