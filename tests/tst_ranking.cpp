/*
 * Drives the end-of-game ranking update and its results screen through the game's shared globals.
 * Every test starts from a fixed five-name ranking in slots 1 to 5 with the player in slot 0. It
 * then sets Stage, calls UpdateRanking and checks the reordered arrays, the name pushed out into
 * slot 6, the names and message shown on Form6, and what the OK button writes to disk. Patterns
 * are derived from names, so any row whose name and patterns were moved apart fails the
 * comparison. A FakePlatform is made fresh for every test, and Form6 is unloaded afterwards, so no
 * screen state carries over between tests.
 */
#include "core/rankingupdate.h"
#include "fakeplatform.h"
#include "game/tovek1.h"
#include "screens/form6.h"

#include <QtTest>
#include <memory>

using namespace TOVEK1;

namespace {

const QString Player = QStringLiteral("ﾐﾎ");

const QString Consolation = QStringLiteral("おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。"
                                           "また、あなたが来るのを待っています。");
const QString Congratulation =
    QStringLiteral("おめでとう。ﾐﾎ。見事ベスト５に入る事が出来ましたね。次は、１位、"
                   "正社員目指してがんばってくださいね。");
const QString FullTimeEmployee = QStringLiteral("ﾐﾎ、よくがんばりましたね。これであなたは立派な正社員。"
                                                "これからは店の看板娘としてがんばってね。");

// Patterns that tell every row apart, so a name that moves without its patterns shows.
QString attackOf(const QString &name) {
    return name == Player ? QStringLiteral("0120") : name.toLower() + "1";
}
QString defenceOf(const QString &name) {
    return name == Player ? QStringLiteral("2102") : name.toLower() + "2";
}

// Fills ranks 1 to 5 in order from a list of at least five names. Index 0 is left for the player
// and is set separately in init.
void setRanking(const QStringList &names) {
    for (int k = 1; k <= 5; ++k) {
        StaffName[k] = names[k - 1];
        AttackPattern[k] = attackOf(names[k - 1]);
        DefencePattern[k] = defenceOf(names[k - 1]);
    }
}

// Reads ranks 1 to 5 back so they compare as one list; slots 0 and 6 are checked on their own.
QStringList rankedNames() {
    QStringList names;
    for (int k = 1; k <= 5; ++k)
        names << StaffName[k];
    return names;
}

// Reads the ranking screen's five name labels, a control array whose indices 0 to 4 stand for
// ranks 1 to 5.
QStringList shownNames() {
    QStringList names;
    for (int k = 0; k < 5; ++k)
        names << ui::form<Form6>().label(QStringLiteral("Label3"), k).caption();
    return names;
}

QString message() {
    return ui::form<Form6>().label(QStringLiteral("Label4")).caption();
}

// The ranking file as it should hold these names with their patterns.
QByteArray fileOf(const QStringList &names) {
    // Each name becomes three lines, each ended by CR LF: attack pattern, defence pattern, name.
    // For example, Anna gives "anna1\r\nanna2\r\nAnna\r\n".
    QByteArray bytes;
    for (const QString &name : names)
        bytes += attackOf(name).toLatin1() + "\r\n" + defenceOf(name).toLatin1() + "\r\n" + name.toLatin1() +
                 "\r\n";
    return bytes;
}

} // namespace

class TestRanking : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    QString startDir;

private Q_SLOTS:
    // The starting folder is remembered once, so any test that moves into a temporary folder can
    // be returned to it.
    void initTestCase() {
        setUpTestApplication();
        startDir = QDir::currentPath();
    }

    // Every test starts from the same ranking and the same player in slot 0, after ResetState has
    // cleared the game's globals.
    void init() {
        fake = std::make_unique<FakePlatform>();
        ResetState();
        setRanking({"Anna", "Bea", "Cora", "Dina", "Emma"});
        StaffName[0] = Player;
        AttackPattern[0] = attackOf(Player);
        DefencePattern[0] = defenceOf(Player);
    }

    // Restoring the folder matters after okSavesTheFiveRanksAndUnloads, whose temporary folder is
    // already gone by this point.
    void cleanup() {
        ui::unload<Form6>();
        QDir::setCurrent(startDir);
        fake.reset();
    }

    // Stage counts down as the player wins. Stage s puts the player at rank s + 1 and pushes the
    // former fifth name out into slot 6, while stage 5 inserts nothing and leaves slot 6 empty.
    // For example, stage 2 (3 wins) gives Anna, Bea, player, Cora, Dina, with Emma spilled.
    void winsDecideTheNewRankingAndTheMessage_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("ranks");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("spill");
        QTest::newRow("0 wins") << 5 << QStringList{"Anna", "Bea", "Cora", "Dina", "Emma"} << Consolation
                                << QString();
        QTest::newRow("1 win") << 4 << QStringList{"Anna", "Bea", "Cora", "Dina", Player} << Congratulation
                               << "Emma";
        QTest::newRow("2 wins") << 3 << QStringList{"Anna", "Bea", "Cora", Player, "Dina"} << Congratulation
                                << "Emma";
        QTest::newRow("3 wins") << 2 << QStringList{"Anna", "Bea", Player, "Cora", "Dina"} << Congratulation
                                << "Emma";
        QTest::newRow("4 wins keep first place")
            << 1 << QStringList{"Anna", Player, "Bea", "Cora", "Dina"} << Congratulation << "Emma";
        QTest::newRow("5 wins") << 0 << QStringList{Player, "Anna", "Bea", "Cora", "Dina"} << FullTimeEmployee
                                << "Emma";
    }
    void winsDecideTheNewRankingAndTheMessage() {
        QFETCH(int, stage);
        QFETCH(QStringList, ranks);
        QFETCH(QString, verdict);
        QFETCH(QString, spill);

        Stage = Integer(stage);
        UpdateRanking();

        QCOMPARE(rankedNames(), ranks);
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(AttackPattern[k], attackOf(ranks[k - 1]));
            QCOMPARE(DefencePattern[k], defenceOf(ranks[k - 1]));
        }
        // The name pushed off the table lands in slot 6 together with its patterns. An empty spill
        // expects slot 6 to stay empty.
        QCOMPARE(StaffName[6], spill);
        if (!spill.isEmpty()) {
            QCOMPARE(AttackPattern[6], attackOf(spill));
            QCOMPARE(DefencePattern[6], defenceOf(spill));
        }
        // Slot 0 must still hold the player after the shift.
        QCOMPARE(StaffName[0], Player);
        QCOMPARE(shownNames(), ranks);
        QCOMPARE(message(), verdict);
        // Shown without waiting for the player.
        QVERIFY(ui::form<Form6>().Visible());
    }

    // A name equal to one already ranked is inserted as a new row, not merged. Stage 3 places a
    // second Cora at rank 4, directly after the first.
    void aNameAlreadyRankedIsInsertedAgain_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("ranks");
        QTest::newRow("beside herself") << "Cora" << 3 << QStringList{"Anna", "Bea", "Cora", "Cora", "Dina"};
        QTest::newRow("first place twice")
            << "Anna" << 0 << QStringList{"Anna", "Anna", "Bea", "Cora", "Dina"};
    }
    void aNameAlreadyRankedIsInsertedAgain() {
        QFETCH(QString, name);
        QFETCH(int, stage);
        QFETCH(QStringList, ranks);
        StaffName[0] = name;
        // No ranked name has this pattern, so the check below can tell the inserted row from its
        // namesake.
        AttackPattern[0] = QStringLiteral("222");

        Stage = Integer(stage);
        UpdateRanking();

        QCOMPARE(rankedNames(), ranks);
        QCOMPARE(shownNames(), ranks);
        // Stage s inserts at rank s + 1, e.g. stage 0 at rank 1 and stage 3 at rank 4.
        QCOMPARE(AttackPattern[stage + 1], QStringLiteral("222"));
    }

    // Stage 5 loads the screen without changing the ranking.
    void rankingScreenIsCentredWhenItLoads() {
        Stage = 5;
        UpdateRanking();
        Form6 &screen = ui::form<Form6>();
        // Positions are whole pixels and the frame is only known once shown: allow a little.
        const int slack = 40 * 15;
        // Compares the window's centre with the fake display's centre, one axis at a time.
        QVERIFY(qAbs(screen.Left() + screen.Width() / 2 - fake->display.width() / 2) < slack);
        QVERIFY(qAbs(screen.Top() + screen.Height() / 2 - fake->display.height() / 2) < slack);
    }

    void okSavesTheFiveRanksAndUnloads_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("ranks");
        QTest::addColumn<QByteArray>("spill");
        QTest::newRow("0 wins saves the ranking unchanged")
            << 5 << QStringList{"Anna", "Bea", "Cora", "Dina", "Emma"} << QByteArray();
        QTest::newRow("3 wins") << 2 << QStringList{"Anna", "Bea", "Mio", "Cora", "Dina"}
                                << QByteArray("Emma");
    }
    // The save lands in the current folder, so the test moves into a temporary one and reads
    // TOVEK.TXT from there.
    void okSavesTheFiveRanksAndUnloads() {
        QFETCH(int, stage);
        QFETCH(QStringList, ranks);
        QFETCH(QByteArray, spill);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir::setCurrent(dir.path()));
        // An ASCII player, so the expected file is plain bytes.
        StaffName[0] = QStringLiteral("Mio");
        AttackPattern[0] = attackOf(QStringLiteral("Mio"));
        DefencePattern[0] = defenceOf(QStringLiteral("Mio"));

        Stage = Integer(stage);
        UpdateRanking();
        // Clicking OK is what writes the file and unloads the screen.
        QTest::mouseClick(&ui::form<Form6>().button(QStringLiteral("Command1")), Qt::LeftButton);

        QVERIFY(!ui::isLoaded<Form6>());
        QFile file(dir.filePath(QStringLiteral("TOVEK.TXT")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // The file holds exactly five ranks, so the spilled sixth name must be absent.
        QCOMPARE(saved, fileOf(ranks));
        if (!spill.isEmpty()) QVERIFY(!saved.contains(spill));
        // A successful save raises no message box on the fake platform.
        QVERIFY(fake->messageBoxes.isEmpty());
    }
};

QTEST_MAIN(TestRanking)
#include "tst_ranking.moc"
