/*
 * Tests how the game loads, saves and recovers its ranking file TOVEK.TXT, and how it claims its
 * play folder, by calling LoadDataFile, SaveDataFile, CreateDefaultDataFile and ClaimPlayFolder
 * against real files. Each test gets a new WorkingFolder and reset globals, so no file or ranking
 * carries over from the test before. A fake platform records every message box and returns preset
 * answers, so each test both scripts the player's choices and checks the wording the player would
 * read. Faults are made real on Linux: named pipes, symbolic links, permission bits, a full disk,
 * forked processes and locks held with flock. Root's permission overrides are dropped when a test
 * needs file modes to bind. Results are compared through ranking(), whose order per place (attack
 * pattern, defence pattern, name) matches the order of lines in the file.
 */
#include "core/defaultranking.h"
#include "core/playfolder.h"
#include "core/rankingfile.h"
#include "fakeplatform.h"
#include "files.h"
#include "game/tovek1.h"
#include "rankingfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

using namespace TOVEK1;

namespace {

const QByteArray DefaultFile = "2120021\r\n21200210\r\nVidovud\r\n"
                               "1122\r\n112200\r\nVazov\r\n"
                               "102\r\n120\r\nReviv\r\n"
                               "10\r\n1\r\nZoze\r\n"
                               "12\r\n112200\r\nZovadu\r\n";

// The ranking a default file must load to, read once; comparing to it checks the writer of the
// default file and the parser against each other.
const QStringList DefaultRanking = data::defaultRanking();

// Flattens places 1 to 5 in the file's own line order so the list lines up with DefaultRanking;
// slot 0 and slots above 5 are left out, which lets a test check separately that they survive a
// load.
QStringList ranking() {
    QStringList values;
    for (int k = 1; k <= 5; ++k)
        values << AttackPattern[k] << DefencePattern[k] << StaffName[k];
    return values;
}

// Hidden and system names are included, so a stray temporary copy, backup or lock left in the
// folder makes the list differ from the expected one.
QStringList entries() {
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The platform double, plus a moment to act while a message box is up (the
// player fixing the disk before pressing Retry).
class Platform : public FakePlatform {
public:
    std::function<void()> whileAsking;
    int messageBox(const QString &prompt, int style, const QString &title,
                   const QStringList &buttonTexts) override {
        // The hook runs before the base class answers, so whatever it changes on disk is already
        // in place when the game acts on the answer, as it would be after a real Retry.
        if (whileAsking) whileAsking();
        return FakePlatform::messageBox(prompt, style, title, buttonTexts);
    }
};

// Lets file permissions stop this thread as they stop a player: while it lives,
// root's overrides of them are off (CI runs the tests as root).
class AsPlayer {
public:
    // Reads the thread's capability sets into saved_ and clears the three overrides from the
    // effective set only; the permitted set keeps them, which is what lets the destructor raise
    // them again.
    AsPlayer() {
        ::syscall(SYS_capget, &header_, saved_);
        // Version 3 of the interface uses two 32-bit words, and all three capabilities are
        // numbered below 32, so word 0 is the only one that needs changing.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
        ::syscall(SYS_capset, &header_, lowered);
    }
    // Writes back the sets read at construction; copying is deleted so each lowering is undone
    // exactly once.
    ~AsPlayer() { ::syscall(SYS_capset, &header_, saved_); }
    AsPlayer(const AsPlayer &) = delete;
    AsPlayer &operator=(const AsPlayer &) = delete;

private:
    // A pid of 0 in the header names the calling thread, so the lowered capabilities apply to this
    // thread alone and other threads keep root's overrides.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// Someone other than the tests' user: nobody.
constexpr uid_t OtherUser = 65534;

// The box's reason, and whether anything but our own Japanese is in it (the
// file's name and the folder's path aside).
QString reasonIn(const QString &prompt) {
    for (const QString &line : prompt.split(u'\n'))
        if (line.startsWith("理由：")) return line.mid(3);
    return {};
}
bool inOurOwnWords(QString prompt) {
    prompt.remove(QRegularExpression("場所：[^\n]*"));
    prompt.remove(QRegularExpression("TOVEK[-.A-Za-z0-9]*"));
    return !prompt.contains(QRegularExpression("[A-Za-z]{2,}"));
}

// Stands by as the writer of a named pipe: after a grace period it opens the
// writing end whenever a reader waits in open(), so that a game stuck there
// goes on and the test fails instead of hanging.
class PipeWriterOnCall {
public:
    // The thread starts in the initialiser list; thread_ is declared after path_, stop_ and
    // called_, so those members are built before the lambda can read them.
    explicit PipeWriterOnCall(QByteArray path)
        : path_(std::move(path)), thread_([this] {
              const auto start = std::chrono::steady_clock::now();
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  // For the first two seconds it only sleeps, so a game that opens the pipe
                  // without waiting is never helped and called() stays false.
                  if (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) continue;
                  // Succeeds only while someone holds the reading end.
                  const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  // Opening the writing end with O_NONBLOCK fails while no one holds the reading
                  // end, so a success proves the game sat in a blocking open.
                  if (fd >= 0) {
                      // Set once and never cleared: a single rescue is enough to make the test
                      // report that the game waited.
                      called_ = true;
                      ::close(fd);
                  }
              }
          }) {}
    // stop_ is read after every 20 ms sleep and the open never blocks, so the join returns soon
    // after the flag is set.
    ~PipeWriterOnCall() {
        stop_ = true;
        thread_.join();
    }
    bool called() const { return called_; }

private:
    QByteArray path_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> called_ = false;
    std::thread thread_;
};

// What stands under a name, without following a link: it is the same node with
// the same size after anything that should leave it alone.
auto nodeAt(const char *path) {
    struct stat st {};
    // A name that cannot be stat'ed gives inode 0, mode 0 and size -1, and a real file never has
    // size -1, so a node that vanished fails the comparison with its earlier value.
    if (::lstat(path, &st) != 0) return std::tuple(ino_t(0), mode_t(0), off_t(-1));
    // lstat looks at a link itself, and a rename keeps the inode, type and size, so an equal tuple
    // under a new name shows the node was moved rather than copied.
    return std::tuple(st.st_ino, st.st_mode, st.st_size);
}

void damagedFiles() {
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QString>("complaint");
    // The complaint counts the items found: 3 here, where the file needs 15.
    QTest::newRow("three lines") << QByteArray("1\r\n2\r\n3\r\n") << "3 項目しか見つかりません";
    QTest::newRow("empty") << QByteArray() << "0 項目しか見つかりません";
    QTest::newRow("Ctrl-Z in the middle") << QByteArray(DefaultFile)
                                                 .replace("Reviv", "Rev\x1A"
                                                                   "iv")
                                          << "9 項目しか見つかりません";
    QTest::newRow("not code page 932")
        << QByteArray(DefaultFile).replace("Reviv", "Re\x80iv") << "9 番目の項目に、シフトJIS";
    QTest::newRow("lead byte cut off")
        << QByteArray(DefaultFile).replace("Zoze", "Zoze\x83") << "12 番目の項目に、シフトJIS";
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> dir_;

private Q_SLOTS:
    // A new WorkingFolder per test, with the globals reset, so each test starts with an empty
    // folder and a ranking nothing has loaded yet.
    void init() {
        dir_ = std::make_unique<WorkingFolder>();
        QVERIFY(dir_->isValid());
        ResetState();
    }

    // Tests that make the folder read-only set it back to 0755 before returning, so the folder can
    // be removed here.
    void cleanup() { dir_.reset(); }

    // Loading and saving.

    void defaultFileRoundTripsByteForByte() {
        FakePlatform platform;
        // Slots 0 and 6 lie outside the five places; filling them first lets the test check that a
        // load leaves them alone.
        StaffName[0] = "Rio";
        StaffName[6] = "Spill";
        CreateDefaultDataFile();
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QCOMPARE(DefaultFile.size(), 99);

        LoadDataFile();
        QCOMPARE(ranking(), DefaultRanking);
        QCOMPARE(StaffName[0], "Rio");
        QCOMPARE(StaffName[6], "Spill");
        // The shop names are checked after the load as well, with an empty slot 0.
        QCOMPARE(QStringList(std::begin(ShopName), std::end(ShopName)),
                 QStringList({"", "渋谷", "高輪", "自由が丘", "仙川", "青葉台"}));

        // Saving after the file is removed must still produce the same 99 bytes, so the output
        // cannot depend on what was on disk before.
        QVERIFY(QFile::remove("TOVEK.TXT"));
        SaveDataFile();
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QVERIFY(platform.messageBoxes.isEmpty());
    }

    // Every row is a layout the loader accepts; after loading it, a save writes back the CRLF form
    // of DefaultFile.
    void layoutVariantsLoadTheSameRanking_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF only") << QByteArray(DefaultFile).replace("\r\n", "\n") << DefaultFile;
        QTest::newRow("CR only") << QByteArray(DefaultFile).replace("\r\n", "\r") << DefaultFile;
        // chopped(2) drops the final CRLF, so the last name ends at the end of the file.
        QTest::newRow("last line without line end") << DefaultFile.chopped(2) << DefaultFile;
        // Only the first 15 lines are read; the two extra lines are gone after the save.
        QTest::newRow("seventeen lines") << DefaultFile + "Extra\r\nLines\r\n" << DefaultFile;
        QTest::newRow("Ctrl-Z and junk after the last line") << DefaultFile + "\x1A\x80\x80" << DefaultFile;
        QTest::newRow("two fields on a line, spaces around")
            << QByteArray(DefaultFile).replace("Vidovud\r\n1122\r\n", "  Vidovud  ,  1122\r\n")
            << DefaultFile;
        QTest::newRow("quoted names")
            << QByteArray(DefaultFile).replace("Reviv", "\"Reviv\"").replace("Zoze", "\"Zoze\"")
            << DefaultFile;
        QTest::newRow("tabs around a quoted name and the next field")
            << QByteArray(DefaultFile).replace("Vidovud\r\n1122\r\n", "\t\"Vidovud\"\t,\t1122\r\n")
            << DefaultFile;
    }
    void layoutVariantsLoadTheSameRanking() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        FakePlatform platform;
        put("TOVEK.TXT", bytes);
        LoadDataFile();
        QCOMPARE(ranking(), DefaultRanking);
        SaveDataFile();
        QCOMPARE(bytesOf("TOVEK.TXT"), saved);
        QVERIFY(platform.messageBoxes.isEmpty());
    }

    void namesAreStoredSoTheyComeBackExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("full-width katakana")
            << "ケレヴァン" << QByteArray("\x83\x50\x83\x8C\x83\x94\x83\x40\x83\x93");
        QTest::newRow("half-width katakana") << "ｹﾚｳﾞｧﾝ" << QByteArray("\xB9\xDA\xB3\xDE\xA7\xDD");
        QTest::newRow("full-width spaces around")
            << "\u3000ロズ\u3000" << QByteArray("\x81\x40\x83\x8D\x83\x59\x81\x40");
        QTest::newRow("comma") << "Rio,Roz" << QByteArray("\"Rio,Roz\"");
        QTest::newRow("leading space") << " Rio" << QByteArray("\" Rio\"");
        QTest::newRow("trailing space") << "Rio " << QByteArray("\"Rio \"");
        QTest::newRow("leading tab") << "\tRio" << QByteArray("\"\tRio\"");
        QTest::newRow("trailing tab") << "Rio\t" << QByteArray("Rio\t");
        QTest::newRow("double quote inside") << "Ri\"o" << QByteArray("Ri\"o");
        QTest::newRow("line break") << "Ri\r\no" << QByteArray("\"Ri\r\no\"");
        QTest::newRow("empty") << "" << QByteArray("");
    }
    void namesAreStoredSoTheyComeBackExactly() {
        QFETCH(QString, name);
        QFETCH(QByteArray, line);
        FakePlatform platform;
        put("TOVEK.TXT", DefaultFile);
        LoadDataFile();
        // First place: a name that shifted the fields would spoil every later row.
        StaffName[1] = name;
        // The snapshot is taken after the change, so the reload below is checked against what was
        // saved rather than against the default.
        const QStringList saved = ranking();
        SaveDataFile();
        // Only the line of the first place's name may differ from the default file.
        QCOMPARE(bytesOf("TOVEK.TXT"), QByteArray(DefaultFile).replace("Vidovud", line));

        // Clearing the globals before reloading means the comparison cannot pass on values still
        // left in memory.
        ResetState();
        LoadDataFile();
        QCOMPARE(ranking(), saved);
        QVERIFY(platform.messageBoxes.isEmpty());
    }

    // Every row is a name the save must refuse: the tests expect one Retry/Cancel box naming it,
    // and the file left as it was.
    void nameTheFileCannotCarryIsNotWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("starts with a double quote") << "\"Rio\"";
        QTest::newRow("double quote and comma") << "Ri\"o,Roz";
        QTest::newRow("Ctrl-Z") << QString("Ri") + QChar(0x1A) + "o";
        QTest::newRow("outside code page 932") << "Zoë";
    }
    void nameTheFileCannotCarryIsNotWritten() {
        QFETCH(QString, name);
        Platform platform;
        put("TOVEK.TXT", DefaultFile);
        LoadDataFile();
        StaffName[2] = name;
        platform.messageBoxAnswers = {ui::mb::Cancel};
        SaveDataFile();
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        // The refused name stays in memory, so the ranking is not lost and a later save can try it
        // again.
        QCOMPARE(StaffName[2], name);
        QCOMPARE(platform.messageBoxes.size(), 1);
        // The mask keeps the low three bits of the style, where the button choice lies, and drops
        // any other flags.
        QCOMPARE(platform.messageBoxes[0].style & 0x7, int(ui::mb::RetryCancel));
        QVERIFY(platform.messageBoxes[0].prompt.contains(name));
        // The only entry left is the data file, so the refused save left no temporary copy behind.
        QCOMPARE(entries(), QStringList{"TOVEK.TXT"});
    }

    // Faults of the file.

    void missingFileIsCreatedWithTheDefaultRanking() {
        FakePlatform platform;
        LoadDataFile();
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QCOMPARE(ranking(), DefaultRanking);
        QCOMPARE(ShopName[5], "青葉台");
        QVERIFY(platform.messageBoxes.isEmpty());
    }

    void endingOverADamagedFileLeavesItUntouched_data() { damagedFiles(); }
    void endingOverADamagedFileLeavesItUntouched() {
        QFETCH(QByteArray, damaged);
        QFETCH(QString, complaint);
        FakePlatform platform;
        put("TOVEK.TXT", damaged);
        StaffName[1] = "Rio";
        platform.messageBoxAnswers = {ui::mb::No};
        // Answering No ends the game: the load throws ProgramEnded after the single box, and
        // platform.ended records it.
        QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded, LoadDataFile());
        QVERIFY(platform.ended);
        QCOMPARE(bytesOf("TOVEK.TXT"), damaged);
        QCOMPARE(entries(), QStringList{"TOVEK.TXT"});
        // The name set before the load is still there, so the load gave up before writing into the
        // ranking.
        QCOMPARE(StaffName[1], "Rio");

        QCOMPARE(platform.messageBoxes.size(), 1);
        const auto &box = platform.messageBoxes[0];
        QVERIFY2(box.prompt.contains("TOVEK.TXT") && box.prompt.contains(complaint), qPrintable(box.prompt));
        QCOMPARE(box.style & 0x7, int(ui::mb::YesNo));
        // The two buttons map to Yes (start with the default ranking) and No (end the game) in
        // that order.
        QCOMPARE(box.buttonTexts, QStringList({"初期ランキングで始める", "ゲームを終了する"}));
    }

    void damagedFileIsKeptAsBackupAndTheDefaultRankingStarts_data() { damagedFiles(); }
    void damagedFileIsKeptAsBackupAndTheDefaultRankingStarts() {
        QFETCH(QByteArray, damaged);
        FakePlatform platform;
        put("TOVEK.TXT", damaged);
        platform.messageBoxAnswers = {ui::mb::Yes};
        LoadDataFile();
        // With Yes, the damaged bytes survive under the backup name and a default file takes the
        // original name.
        QCOMPARE(bytesOf("TOVEK.TXT.bak"), damaged);
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QCOMPARE(ranking(), DefaultRanking);
        QCOMPARE(ShopName[1], "渋谷");
        QCOMPARE(platform.messageBoxes.size(), 1);
        QVERIFY(platform.messageBoxes[0].prompt.contains("「TOVEK.TXT.bak」"));
    }

    void earlierBackupsAreNeverOverwritten() {
        Platform platform;
        put("TOVEK.TXT", "damaged");
        put("TOVEK.TXT.bak", "first");
        put("TOVEK-damaged-1.TXT", "second");
        // Someone takes the offered name while the box is up: the next free one is offered.
        platform.whileAsking = [&] {
            // Acts only during the first box; by the second, -2 exists, so -3 is left free for the
            // game.
            if (!QFile::exists("TOVEK-damaged-2.TXT")) put("TOVEK-damaged-2.TXT", "third");
        };
        // The first Yes meets the taken -2 and brings a second box that gives the reason and
        // offers -3; the second Yes moves the damaged file there.
        platform.messageBoxAnswers = {ui::mb::Yes, ui::mb::Yes};
        LoadDataFile();
        QCOMPARE(bytesOf("TOVEK.TXT.bak"), "first");
        QCOMPARE(bytesOf("TOVEK-damaged-1.TXT"), "second");
        QCOMPARE(bytesOf("TOVEK-damaged-2.TXT"), "third");
        QCOMPARE(bytesOf("TOVEK-damaged-3.TXT"), "damaged");
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QCOMPARE(platform.messageBoxes.size(), 2);
        QVERIFY(platform.messageBoxes[0].prompt.contains("「TOVEK-damaged-2.TXT」"));
        QVERIFY(platform.messageBoxes[1].prompt.contains("別の名前で残せませんでした"));
        QCOMPARE(reasonIn(platform.messageBoxes[1].prompt), "同じ名前のものがすでにあります。");
        QVERIFY(inOurOwnWords(platform.messageBoxes[1].prompt));
        QVERIFY(platform.messageBoxes[1].prompt.contains("「TOVEK-damaged-3.TXT」"));
    }

    void unreadableFileIsTreatedAsDamaged() {
        // A folder by the file's name cannot be read, not even by root.
        FakePlatform platform;
        // A folder by the file's name with something inside it, so the load cannot read it and a
        // later move must carry the contents with it.
        QVERIFY(QDir().mkpath("TOVEK.TXT/inside"));
        // The two answers serve the two loads in turn: No ends the first load, Yes lets the second
        // move the folder aside.
        platform.messageBoxAnswers = {ui::mb::No, ui::mb::Yes};
        QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded, LoadDataFile());
        QVERIFY(QDir("TOVEK.TXT/inside").exists());
        QVERIFY(platform.messageBoxes.last().prompt.contains("「TOVEK.TXT」を読み込めません"));

        LoadDataFile();
        QVERIFY(QDir("TOVEK.TXT.bak/inside").exists());
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QCOMPARE(ranking(), DefaultRanking);
    }

    void fileThatIsNotARegularFileIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("named pipe") << "pipe"
                                    << "「TOVEK.TXT」は普通のファイルではなく、名前付きパイプ";
        QTest::newRow("link to /dev/zero")
            << "zero"
            << "「TOVEK.TXT」はシンボリックリンクで、その指す先は普通のファイルではなく、デバイス";
        QTest::newRow("larger than any ranking") << "large"
                                                 << "ファイルが大きすぎます";
    }
    void fileThatIsNotARegularFileIsRefusedAtOnce() {
        QFETCH(QString, node);
        QFETCH(QString, complaint);
        // Each row leaves a different node under the file's name; the large one begins with a
        // whole ranking so that only its size is wrong.
        if (node == "pipe")
            QCOMPARE(::mkfifo("TOVEK.TXT", 0644), 0);
        else if (node == "zero")
            QVERIFY(QFile::link("/dev/zero", "TOVEK.TXT"));
        else // a ranking at its start, and more than any ranking holds after it
            put("TOVEK.TXT", DefaultFile + QByteArray(data::MaxFileBytes, ' '));
        // The node is recorded before the load so the test can prove that nothing read, truncated
        // or replaced it.
        const auto before = nodeAt("TOVEK.TXT");
        FakePlatform platform;
        platform.messageBoxAnswers = {ui::mb::No, ui::mb::Yes};
        {
            std::optional<PipeWriterOnCall> writer;
            if (node == "pipe") writer.emplace("TOVEK.TXT");
            QElapsedTimer clock;
            clock.start();
            // Under the one-second bound the game cannot have waited for the writer's two-second
            // grace, and called() catches an open that was rescued.
            QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded, LoadDataFile());
            QVERIFY2(!writer || !writer->called(), "the game waited for a writer of the pipe");
            QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        }
        QCOMPARE(platform.messageBoxes.size(), 1);
        const QString prompt = platform.messageBoxes[0].prompt;
        QVERIFY2(prompt.contains("「TOVEK.TXT」を読み込めません") && prompt.contains(complaint),
                 qPrintable(prompt));
        // For the link row lstat looks at the link itself, so this also shows that the link was
        // not followed and replaced.
        QCOMPARE(nodeAt("TOVEK.TXT"), before);
        QCOMPARE(entries(), QStringList{"TOVEK.TXT"});

        // The backup choice keeps it, as it is, under the backup name.
        LoadDataFile();
        // The same inode, type and size under the backup name show the node itself was renamed:
        // the pipe is still a pipe and the link still a link.
        QCOMPARE(nodeAt("TOVEK.TXT.bak"), before);
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QCOMPARE(ranking(), DefaultRanking);
    }

    void unreadableFileIsToldInOurOwnWords_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to itself") << "loop"
                                        << "シンボリックリンクが循環していて、指す先にたどり着けません。";
        QTest::newRow("link to nothing") << "dangling"
                                         << "フォルダー、またはリンクの指す先が見つかりません。";
        QTest::newRow("no permission to read") << "locked"
                                               << "このフォルダーまたはファイルを使う権限がありません。";
    }
    void unreadableFileIsToldInOurOwnWords() {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        // A link to itself, a link to a missing name, and a regular file with mode 0.
        if (situation == "loop")
            QVERIFY(QFile::link("TOVEK.TXT", "TOVEK.TXT"));
        else if (situation == "dangling")
            QVERIFY(QFile::link("nowhere", "TOVEK.TXT"));
        else {
            put("TOVEK.TXT", DefaultFile);
            // Mode 0 stops a player from reading; as root only the overrides that AsPlayer drops
            // would get past it.
            QCOMPARE(::chmod("TOVEK.TXT", 0), 0);
        }
        const auto before = nodeAt("TOVEK.TXT");
        FakePlatform platform;
        platform.messageBoxAnswers = {ui::mb::No};
        {
            // Scoped so that root's overrides come back before the checks run and before cleanup
            // removes the folder.
            AsPlayer player;
            QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded, LoadDataFile());
        }
        QCOMPARE(platform.messageBoxes.size(), 1);
        const QString prompt = platform.messageBoxes[0].prompt;
        QVERIFY2(prompt.contains("「TOVEK.TXT」を読み込めません"), qPrintable(prompt));
        QCOMPARE(reasonIn(prompt), reason);
        QVERIFY2(inOurOwnWords(prompt), qPrintable(prompt));
        QCOMPARE(nodeAt("TOVEK.TXT"), before);
    }

    void theLongestRankingPlayCanGiveLoadsBack() {
        FakePlatform platform;
        put("TOVEK.TXT", DefaultFile);
        LoadDataFile();
        // The input box takes up to 32767 characters; narrowing makes at most
        // three bytes of each (ヸ becomes ヰﾞ). Patterns have up to 20 moves.
        for (int k = 1; k <= 5; ++k) {
            // Standing for 32767 typed characters after narrowing: each repeat is two characters,
            // so the name is 65534 characters long.
            StaffName[k] = QString("ヰﾞ").repeated(32767);
            AttackPattern[k] = QString(20, '2');
            DefencePattern[k] = QString(20, '1');
        }
        const QStringList saved = ranking();
        SaveDataFile();
        // 5 names × 3 bytes × 32767 = 491505 bytes, so the file exceeds that and must still load;
        // the size limit cannot be set below a ranking play can produce.
        QVERIFY(QFileInfo("TOVEK.TXT").size() > 5 * 3 * 32767);
        ResetState();
        LoadDataFile();
        QCOMPARE(ranking(), saved);
        QVERIFY(platform.messageBoxes.isEmpty());
    }

    // The play folder.

    void startTakesOverAnyLockNoRunningGameHolds_data() {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("taken");
        // Every row except the last expects the lock to be taken over, whatever was left under its
        // name.
        QTest::newRow("left by a killed game") << "killed" << true;
        QTest::newRow("left empty") << "empty" << true;
        QTest::newRow("read-only") << "readOnly" << true;
        QTest::newRow("another user's, in a read-only folder") << "otherUserReadOnlyFolder" << true;
        QTest::newRow("an empty folder") << "folder" << true;
        QTest::newRow("a dangling link") << "dangling" << true;
        QTest::newRow("a link to the ranking") << "linkToRanking" << true;
        QTest::newRow("none possible: read-only folder") << "none" << false;
    }
    void startTakesOverAnyLockNoRunningGameHolds() {
        QFETCH(QString, lock);
        QFETCH(bool, taken);
        FakePlatform platform;
        put("TOVEK.TXT", DefaultFile);
        const char *name = ".kelevan.lock";
        if (lock == "killed") {
            // An earlier game takes the folder and dies without letting go.
            const pid_t pid = ::fork();
            if (pid == 0) {
                // _exit skips destructors, so the object returned is never released and the lock
                // file stays behind.
                const auto held = ClaimPlayFolder();
                ::_exit(held ? 0 : 1);
            }
            int status = 0;
            QCOMPARE(::waitpid(pid, &status, 0), pid);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            QVERIFY(QFileInfo::exists(name));
        } else if (lock == "empty" || lock == "readOnly") {
            put(name, "");
            // 0444 binds only once root's overrides are dropped, which happens below for this row.
            if (lock == "readOnly") QCOMPARE(::chmod(name, 0444), 0);
        } else if (lock.startsWith("otherUser")) {
            // Left by another user (root's sudo, say), who alone may read it.
            if (::geteuid() != 0) QSKIP("giving a file to another user needs root");
            put(name, "4242\n");
            // Owned by another user but readable through mode 0644; with the folder read-only, the
            // game can neither remove it nor replace it, only open it.
            QCOMPARE(::chown(name, OtherUser, OtherUser), 0);
            // Who may change neither the file nor the folder cannot remove it, but
            // may read it, and lock it in place.
            QCOMPARE(::chmod(name, 0644), 0);
        } else if (lock == "folder") {
            QVERIFY(QDir().mkdir(name));
        } else if (lock == "dangling") {
            QVERIFY(QFile::link("nowhere", name));
        } else if (lock == "linkToRanking") {
            QVERIFY(QFile::link("TOVEK.TXT", name));
        }
        // With 0555 the game can open names in the folder but cannot create or remove any; in the
        // none row there is no lock file, so no lock can be made.
        const bool readOnlyFolder = lock == "none" || lock == "otherUserReadOnlyFolder";
        std::optional<AsPlayer> player;
        if (readOnlyFolder) QCOMPARE(::chmod(".", 0555), 0);
        // The player is not root: drop root's overrides, and for another user's
        // file act as a user who does not own it.
        if (readOnlyFolder || lock.startsWith("otherUser") || lock == "readOnly") player.emplace();

        auto held = ClaimPlayFolder();
        // The capabilities are back and the folder writable again before any check, so a failing
        // check still leaves a folder cleanup can remove.
        player.reset();
        ::chmod(".", 0755);
        // No box and no end in any row: a stale lock is taken silently, and when none can be made
        // the game goes on without one and held is null.
        QVERIFY2(platform.messageBoxes.isEmpty(), qPrintable(platform.messageBoxes.value(0).prompt));
        QVERIFY(!platform.ended);
        QCOMPARE(held != nullptr, taken);
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        if (!taken) return;

        // Taken for real: a second game is refused while this one runs, and the
        // name is free again once it ends.
        const pid_t second = ::fork();
        // The child has its own FakePlatform; the exit code carries the result: 3 refused with the
        // text naming another running game, 4 refused with some other text, 5 not refused at all.
        if (second == 0) {
            FakePlatform childPlatform;
            try {
                const auto again = ClaimPlayFolder();
            } catch (const ui::ProgramEnded &) {
                ::_exit(childPlatform.messageBoxes.value(0).prompt.contains("もう一つのケレヴァン") ? 3 : 4);
            }
            ::_exit(5);
        }
        int status = 0;
        QCOMPARE(::waitpid(second, &status, 0), second);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 3);
        // That lock could not be removed from the read-only folder, so it stays and there is
        // nothing to check.
        if (lock == "otherUserReadOnlyFolder") return; // taken in place, and left there
        held.reset();
        // exists() follows a link, so a dangling link would pass it; isSymLink checks that no link
        // by that name is left.
        QVERIFY(!QFileInfo(name).exists() && !QFileInfo(name).isSymLink());
    }

    void lockThatCannotBeTakenOverIsNamedAndLeftAlone_data() {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QStringList>("neverSays");
        const QString noPermission = "このフォルダーまたはファイルを使う権限がありません。";
        const QString runs = "もう一つのケレヴァンが動いています";
        const QString noneRuns = "いま動いているケレヴァンはありません";
        // The remove hint names the lock file; unchecked is the text for a lock whose use could
        // not be checked.
        const QString remove = "「.kelevan.lock」を削除してから";
        const QString unchecked =
            "「.kelevan.lock」が、いま動いているケレヴァンに使われているかどうかを確かめられませんでした";
        QTest::newRow("a folder with files in it") << "fullFolder"
                                                   << "同じ名前のフォルダーがあり、中にファイルがあります。"
                                                   << QStringList{noneRuns, remove} << QStringList{runs};
        // A file it may not open could be held by a game whose locks the kernel
        // does not show here (one in a sandbox): it is neither stale nor held.
        QTest::newRow("another user's, unreadable")
            << "otherUser" << noPermission << QStringList{unchecked, remove} << QStringList{runs, noneRuns};
        QTest::newRow("another user's, unreadable, in a read-only folder")
            << "otherUserReadOnlyFolder" << noPermission << QStringList{unchecked, remove}
            << QStringList{runs, noneRuns};
        // ...unless the kernel lists its holder.
        QTest::newRow("another user's, unreadable, held by a running game")
            << "otherUserHeld" << QString() << QStringList{runs} << QStringList{noneRuns, "削除"};
    }
    void lockThatCannotBeTakenOverIsNamedAndLeftAlone() {
        QFETCH(QString, lock);
        QFETCH(QString, reason);
        QFETCH(QStringList, says);
        QFETCH(QStringList, neverSays);
        FakePlatform platform;
        put("TOVEK.TXT", DefaultFile);
        const char *name = ".kelevan.lock";
        std::optional<AsPlayer> player;
        int holder = -1;
        // The guard closes the locked descriptor on every way out, including QSKIP and a failed
        // check.
        const auto letGo = qScopeGuard([&holder] {
            if (holder >= 0) ::close(holder);
        });
        if (lock == "fullFolder") {
            QVERIFY(QDir().mkpath(".kelevan.lock/notes"));
        } else {
            // Left by another user (root's sudo, say), who alone may read it.
            if (::geteuid() != 0) QSKIP("giving a file to another user needs root");
            put(name, "4242\n");
            QCOMPARE(::chown(name, OtherUser, OtherUser), 0);
            // With mode 0600 and another owner, the game running without root's overrides cannot
            // open the file to read or to lock it.
            QCOMPARE(::chmod(name, 0600), 0);
            if (lock == "otherUserHeld") {
                // Opened and locked while still root, before AsPlayer, so this process holds the
                // lock as a running game would while the game under test tries to claim it.
                holder = ::open(name, O_RDONLY | O_CLOEXEC);
                QVERIFY(holder >= 0);
                QCOMPARE(::flock(holder, LOCK_EX), 0);
            }
            if (lock == "otherUserReadOnlyFolder") QCOMPARE(::chmod(".", 0555), 0);
            player.emplace();
        }
        bool ended = false;
        try {
            const auto held = ClaimPlayFolder();
        } catch (const ui::ProgramEnded &) {
            ended = true;
        }
        // Restored before the checks so the folder can be removed even if one of them fails.
        player.reset();
        ::chmod(".", 0755);
        QVERIFY(ended);
        QCOMPARE(platform.messageBoxes.size(), 1);
        const QString prompt = platform.messageBoxes[0].prompt;
        for (const QString &text : says)
            QVERIFY2(prompt.contains(text), qPrintable(prompt));
        for (const QString &text : neverSays)
            QVERIFY2(!prompt.contains(text), qPrintable(prompt));
        // reasonIn returns an empty string when no line carries the prefix, so the held row
        // expects no reason line at all.
        QCOMPARE(reasonIn(prompt), reason);
        // A whole line must be the location prefix followed by the current folder's path.
        QVERIFY2(prompt.split(u'\n').contains("場所：" + QDir::currentPath()), qPrintable(prompt));
        // The lock is left exactly as it was found: the folder keeps its contents, the file its
        // bytes.
        if (lock == "fullFolder")
            QVERIFY(QDir(".kelevan.lock/notes").exists());
        else
            QCOMPARE(bytesOf(name), "4242\n");
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
    }

    void startRemovesOnlyTheCopyOfAKilledSave() {
        FakePlatform platform;
        put("TOVEK.TXT", DefaultFile);
        const QByteArray saved = QByteArray(DefaultFile).replace("Zovadu", "Rio");
        // Saves killed before their rename leave their copies, whole or in part;
        // one of an earlier version of the game, under its one fixed name.
        const QStringList leftovers{".kelevan-TOVEK.TXT.tmp", ".kelevan-TOVEK.TXT.Xy34Zw.tmp",
                                    ".kelevan-TOVEK.TXT.q0Q0q0.tmp"};
        // Only the first 40 bytes are written, as a save cut short would leave them.
        for (const QString &copy : leftovers)
            put(copy, saved.left(40));
        // Another game, whose ranking is this one through a link, is saving right now.
        const char *live = ".kelevan-TOVEK.TXT.Ab12Cd.tmp";
        put(live, saved.left(40));
        // The exclusive flock marks this copy as in use; the test expects it kept byte for byte
        // while other leftovers go.
        const int writer = ::open(live, O_RDWR | O_CLOEXEC);
        QVERIFY(writer >= 0);
        const auto closeWriter = qScopeGuard([writer] { ::close(writer); });
        QCOMPARE(::flock(writer, LOCK_EX), 0);
        // The player's own copies, byte for byte what a save writes, under any
        // name; and copies named as older versions of the game named theirs.
        const QMap<QString, QByteArray> kept{
            {"TOVEK.TXT.backup", DefaultFile},
            {"TOVEK.TXT.before", saved},
            {"TOVEK.TXT.aBcDeF", saved},
            {"TOVEK.TXT.bak", saved},
            {"TOVEK.TXT.zzzzzz", ""},
            {".kelevan-TOVEK.TXT", saved},
            {".kelevan-TOVEK.TXT.aBcDe.tmp", saved.left(40)},
            {".kelevan-TOVEK.TXT.aBcDeF.tmp~", saved},
            {".kelevan-TOVEK.TXT.a-cDeF.tmp", saved},
        };
        for (auto it = kept.begin(); it != kept.end(); ++it)
            put(it.key(), it.value());
        // Links and a folder whose names fit the removed form must stay: only regular files that
        // fit it are removed.
        QVERIFY(QFile::link("TOVEK.TXT.bak", ".kelevan-TOVEK.TXT.tmp.linked"));
        QVERIFY(QFile::link("TOVEK.TXT.bak", ".kelevan-TOVEK.TXT.LnKlNk.tmp"));
        QVERIFY(QDir().mkdir(".kelevan-TOVEK.TXT.FoLdEr.tmp"));

        auto held = ClaimPlayFolder();
        QVERIFY(held);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            QCOMPARE(bytesOf(it.key()), it.value());
        for (const QString &copy : leftovers)
            QVERIFY2(!QFileInfo::exists(copy), qPrintable(copy));
        QCOMPARE(bytesOf(live), saved.left(40));
        QVERIFY(QFileInfo(".kelevan-TOVEK.TXT.LnKlNk.tmp").isSymLink());
        QVERIFY(QFileInfo(".kelevan-TOVEK.TXT.FoLdEr.tmp").isDir());
        QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        QVERIFY(platform.messageBoxes.isEmpty());

        // Saves leave nothing beside the file but the player's own.
        const QStringList before = entries();
        LoadDataFile();
        StaffName[5] = "Rio";
        SaveDataFile();
        QCOMPARE(entries(), before);
        QCOMPARE(bytesOf("TOVEK.TXT"), saved);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            QCOMPARE(bytesOf(it.key()), it.value());
    }

    void folderWhoseNameIsNotUtf8PlaysLikeAnyOther_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("shown");
        // Each row pairs the folder's raw bytes with the text the player must see for it.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9") << "café";
        QTest::newRow("Shift-JIS") << QByteArray("\x83\x51\x81\x5b\x83\x80") << "ゲーム";
    }
    void folderWhoseNameIsNotUtf8PlaysLikeAnyOther() {
        QFETCH(QByteArray, folder);
        QFETCH(QString, shown);
        Platform platform;
        // Raw bytes are passed to mkdir and chdir, bypassing any decoding of the name.
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        QCOMPARE(::chdir(folder.constData()), 0);
        // QTemporaryDir cannot remove a name that does not decode: the folder
        // and the plain files the game put in it go by their bytes.
        const auto back = qScopeGuard([this, folder] {
            QDir::setCurrent(dir_->path());
            if (DIR *d = ::opendir(folder.constData())) {
                while (const dirent *e = ::readdir(d))
                    ::unlinkat(::dirfd(d), e->d_name, 0); // . and .. refuse
                ::closedir(d);
            }
            ::rmdir(folder.constData());
        });

        // Claiming, a first load, a save and the lock file must all work as in any other folder.
        const auto held = ClaimPlayFolder();
        QVERIFY(held);
        LoadDataFile(); // the first start writes the default ranking
        StaffName[5] = "Rio";
        SaveDataFile();
        QVERIFY2(platform.messageBoxes.isEmpty(), qPrintable(platform.messageBoxes.value(0).prompt));
        QCOMPARE(bytesOf("TOVEK.TXT"), QByteArray(DefaultFile).replace("Zovadu", "Rio"));
        QVERIFY(QFileInfo::exists(".kelevan.lock"));

        // A message names the folder as the player reads it.
        platform.messageBoxAnswers = {ui::mb::Cancel};
        {
            FullDisk disk;
            SaveDataFile();
        }
        QCOMPARE(platform.messageBoxes.size(), 1);
        const QString prompt = platform.messageBoxes[0].prompt;
        // The location is the parent path, a slash, and the folder's name decoded to the row's
        // shown text.
        QVERIFY2(prompt.contains("場所：" + dir_->path() + "/" + shown + "\n"), qPrintable(prompt));
    }

    // Faults of saving.

    void failedSaveKeepsTheOldFileAndRetrySavesOnceTheCauseIsGone() {
        Platform platform;
        put("TOVEK.TXT", DefaultFile);
        LoadDataFile();
        StaffName[5] = "Rio";
        QByteArray onDiskWhileAsked;
        auto disk = std::make_unique<FullDisk>();
        // The hook records the file as it stands while the box is up, then frees the disk so the
        // Retry can succeed.
        platform.whileAsking = [&] {
            onDiskWhileAsked = bytesOf("TOVEK.TXT");
            disk.reset();
        };
        platform.messageBoxAnswers = {ui::mb::Retry};
        SaveDataFile();
        // While the box was up the old file was still whole: the failed write never touched it.
        QCOMPARE(onDiskWhileAsked, DefaultFile);
        QCOMPARE(bytesOf("TOVEK.TXT"), QByteArray(DefaultFile).replace("Zovadu", "Rio"));
        QCOMPARE(platform.messageBoxes.size(), 1);
        const auto &box = platform.messageBoxes[0];
        QCOMPARE(box.style & 0x7, int(ui::mb::RetryCancel));
        QVERIFY2(box.prompt.contains("TOVEK.TXT"), qPrintable(box.prompt));
        QCOMPARE(reasonIn(box.prompt), "ディスクの空きが足りないか、使える容量の上限に達しています。");
        // Nothing is left beside the file after the retried save.
        QCOMPARE(entries(), QStringList{"TOVEK.TXT"});
    }

    void cancelledSaveKeepsTheRankingForTheNextSave_data() {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::newRow("full disk") << false;
        QTest::newRow("folder by the file's name") << true;
    }
    void cancelledSaveKeepsTheRankingForTheNextSave() {
        QFETCH(bool, folderInTheWay);
        FakePlatform platform;
        put("TOVEK.TXT", DefaultFile);
        LoadDataFile();
        StaffName[5] = "Rio";
        const QStringList changed = ranking();
        auto disk = std::make_unique<FullDisk>();
        // In the folder row the disk is freed first and the file replaced by a folder that holds
        // something, so the folder is what stops the save.
        if (folderInTheWay) {
            disk.reset();
            QVERIFY(QFile::remove("TOVEK.TXT"));
            QVERIFY(QDir().mkpath("TOVEK.TXT/inside"));
        }
        platform.messageBoxAnswers = {ui::mb::Cancel};
        SaveDataFile();
        // The disk is freed before the checks so the second save below can succeed.
        disk.reset();
        QCOMPARE(platform.messageBoxes.size(), 1);
        QCOMPARE(ranking(), changed);
        QCOMPARE(entries(), QStringList{"TOVEK.TXT"});
        if (folderInTheWay) {
            QVERIFY(QDir("TOVEK.TXT/inside").exists());
            QVERIFY(QDir("TOVEK.TXT").removeRecursively());
        } else {
            QCOMPARE(bytesOf("TOVEK.TXT"), DefaultFile);
        }

        // No answer is queued and the count must stay at 1, so this save has to succeed at once
        // with the ranking kept in memory.
        SaveDataFile();
        QCOMPARE(platform.messageBoxes.size(), 1);
        QCOMPARE(bytesOf("TOVEK.TXT"), QByteArray(DefaultFile).replace("Zovadu", "Rio"));
    }

    void failedDefaultFileKeepsTheOldFile() {
        FakePlatform platform;
        const QByteArray old = QByteArray(DefaultFile).replace("Zovadu", "Rio");
        put("TOVEK.TXT", old);
        platform.messageBoxAnswers = {ui::mb::Cancel};
        {
            // Writing the default over an existing file fails on a full disk, and the old file
            // must survive intact.
            FullDisk disk;
            CreateDefaultDataFile();
        }
        QCOMPARE(platform.messageBoxes.size(), 1);
        QCOMPARE(platform.messageBoxes[0].style & 0x7, int(ui::mb::RetryCancel));
        QCOMPARE(bytesOf("TOVEK.TXT"), old);
    }

    // Each row pairs a cause with the reason shown and the line telling what became of the file.
    void failedWriteIsToldInOurOwnWordsAndTruly_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("state");
        const QString unchanged = "元のファイルは変更されていません。";
        const QString none = "データファイルは作られていません。";
        QTest::newRow("read-only folder at the first start")
            << "readOnlyFolder"
            << "このフォルダーまたはファイルを使う権限がありません。" << none;
        QTest::newRow("full disk") << "fullDisk"
                                   << "ディスクの空きが足りないか、使える容量の上限に達しています。"
                                   << unchanged;
        QTest::newRow("folder by the file's name") << "folder"
                                                   << "同じ名前のフォルダーがあります。"
                                                   << "「TOVEK.TXT」には手を加えていません。";
        QTest::newRow("play folder removed") << "folderGone"
                                             << "フォルダー、またはリンクの指す先が見つかりません。" << none;
    }
    void failedWriteIsToldInOurOwnWordsAndTruly() {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        QFETCH(QString, state);
        Platform platform;
        // The read-only folder row has no file yet, so its failure comes from the first load
        // writing the default rather than from a save.
        const bool firstStart = situation == "readOnlyFolder";
        if (!firstStart) {
            put("TOVEK.TXT", DefaultFile);
            LoadDataFile();
        }
        std::optional<AsPlayer> player;
        std::optional<FullDisk> disk;
        if (situation == "readOnlyFolder") {
            QCOMPARE(::chmod(".", 0555), 0);
            player.emplace();
        } else if (situation == "fullDisk") {
            disk.emplace();
        } else if (situation == "folder") {
            QVERIFY(QFile::remove("TOVEK.TXT"));
            QVERIFY(QDir().mkdir("TOVEK.TXT"));
        } else {
            QVERIFY(QFile::remove("TOVEK.TXT"));
            // Removes the current folder from under the process, which still stands in it, so
            // creating the file fails for lack of a folder.
            QVERIFY(QDir().rmdir(QDir::currentPath()));
        }
        platform.messageBoxAnswers = {ui::mb::Cancel};
        if (firstStart)
            LoadDataFile();
        else
            SaveDataFile();
        // Capabilities, disk and folder mode are put back before the checks.
        player.reset();
        disk.reset();
        ::chmod(".", 0755);

        QCOMPARE(platform.messageBoxes.size(), 1);
        const QString prompt = platform.messageBoxes[0].prompt;
        QVERIFY2(prompt.contains("「TOVEK.TXT」に書き込めませんでした"), qPrintable(prompt));
        QCOMPARE(reasonIn(prompt), reason);
        QVERIFY2(prompt.contains(state), qPrintable(prompt));
        // Apart from the file's name and the location, the box holds no Latin words, so no system
        // error text reaches the player.
        QVERIFY2(inOurOwnWords(prompt), qPrintable(prompt));
    }

    // A missing file on a full disk: the player cancels, and the game must still start.
    void missingFileThatCannotBeWrittenStillStartsTheGame() {
        FakePlatform platform;
        platform.messageBoxAnswers = {ui::mb::Cancel};
        {
            FullDisk disk;
            LoadDataFile();
        }
        QCOMPARE(platform.messageBoxes.size(), 1);
        QCOMPARE(ranking(), DefaultRanking);
        QCOMPARE(ShopName[2], "高輪");
        // Nothing is written at all, yet the ranking and shop names in memory are the default
        // ones.
        QVERIFY(entries().isEmpty());
    }
};

// The test runs without a GUI application object; QtTest calls init before and cleanup after each
// private slot.
QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
