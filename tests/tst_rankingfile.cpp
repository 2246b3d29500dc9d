// The ranking file's storage on its own, without the game's flow or any
// window: the field reader, and saves that other saves of the same file meet.
#include "core/defaultranking.h"
#include "core/rankingfile.h"
#include "files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

namespace {
// Built once for the whole run. The race test copies it and changes only the third entry.
const QStringList DefaultRanking = data::defaultRanking();
} // namespace

// Exercises data::readFields and data::writeFile directly, with no game state or window.
class TestRankingFile : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> dir_;

private Q_SLOTS:
    // Each test gets a fresh WorkingFolder. The race test creates folders by relative name and
    // also reaches the shared one through dir_->filePath, so both paths must resolve to the same
    // place.
    void init() {
        dir_ = std::make_unique<WorkingFolder>();
        QVERIFY(dir_->isValid());
    }

    void cleanup() { dir_.reset(); }

    // The field reader.

    void readerSplitsFieldsByTheClassicRules_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("CR LF ends a line") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        // CR and LF each end a line on their own. LF followed by CR is therefore two line ends,
        // and it yields the empty field before d.
        QTest::newRow("so do lone LF and lone CR")
            << QByteArray("a\nb\rc\n\rd") << QStringList{"a", "b", "c", "", "d"};
        QTest::newRow("commas separate") << QByteArray("a,b\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("leading spaces and tabs skipped")
            << QByteArray("  a\r\n\tb\r\n \t c\r\n") << QStringList{"a", "b", "c"};
        // Only spaces are trimmed from the end: "d\t " loses its space but keeps its tab.
        QTest::newRow("trailing spaces dropped, trailing tabs kept")
            << QByteArray("a  \r\nb\t\r\nc d\r\nd\t \r\n") << QStringList{"a", "b\t", "c d", "d\t"};
        QTest::newRow("quoted field keeps commas and spaces")
            << QByteArray("\" a, b \"\r\nc") << QStringList{" a, b ", "c"};
        QTest::newRow("quoted field runs across line ends")
            << QByteArray("\"a\r\nb\"\r\nc") << QStringList{"a\r\nb", "c"};
        // The closing quote ends "ab" even without a separator, so cd starts a field of its own.
        QTest::newRow("text after the closing quote starts the next field")
            << QByteArray("\"ab\"cd\r\ne") << QStringList{"ab", "cd", "e"};
        QTest::newRow("spaces then a comma after the closing quote are one separator")
            << QByteArray("\"ab\"  ,cd") << QStringList{"ab", "cd"};
        QTest::newRow("tabs after the closing quote are skipped too")
            << QByteArray("\"a\"\t,b\r\n\"c\" \t\r\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("quote inside an unquoted field is ordinary")
            << QByteArray("a\"b\"c\r\nd") << QStringList{"a\"b\"c", "d"};
        // A comma followed by a line end leaves an empty field between them. This differs from a
        // comma at the very end of the data, shown in the damaged-file rows.
        QTest::newRow("comma before a line end gives one more field")
            << QByteArray("a,\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("empty line is an empty field")
            << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("line of spaces and tabs is an empty field")
            << QByteArray("a\r\n \t \r\nb") << QStringList{"a", "", "b"};
        // With no closing quote, the field takes everything that is left, including the final CR
        // LF.
        QTest::newRow("unclosed quote runs to the end")
            << QByteArray("a\r\n\"b,c\r\n") << QStringList{"a", "b,c\r\n"};
        // Reading stops once the requested count is reached, so the trailing bytes, which the code
        // page does not allow, are never decoded.
        QTest::newRow("bytes after the last field are never looked at")
            << QByteArray("a\r\n\x80\xFF") << QStringList{"a"};
        QTest::newRow("Japanese, full-width space is no separator")
            << QByteArray("\x81\x40\x83\x8D\x83\x59\x81\x40\r\n") << QStringList{"\u3000ロズ\u3000"};
        QTest::newRow("control bytes stand for themselves")
            << QByteArray("\x1C\x7F\r\n") << QStringList{QString(QChar(0x1C)) + QChar(0x7F)};
    }
    void readerSplitsFieldsByTheClassicRules() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        // The count asked for equals the number of expected fields, so the reader stops right
        // after the last one.
        const data::ReadResult read = data::readFields(bytes, int(fields.size()));
        QCOMPARE(int(read.problem), int(data::ReadProblem::None));
        QCOMPARE(read.fields, fields);
    }

    // Each row gives the data, the field count asked for, the problem expected and how many fields
    // were read before the problem.
    void readerReportsWhereAFileIsDamaged_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("found");
        const int tooFew = int(data::ReadProblem::TooFewFields);
        const int notCp932 = int(data::ReadProblem::NotCodePage932);
        QTest::newRow("empty") << QByteArray() << 1 << tooFew << 0;
        // A final line end does not open an empty third field, so only two fields are found.
        QTest::newRow("line end after the last field") << QByteArray("a\r\nb\r\n") << 3 << tooFew << 2;
        // Ctrl-Z counts as the end of data, so the c after it is never reached.
        QTest::newRow("Ctrl-Z ends the file") << QByteArray("a\r\nb\r\n\x1A"
                                                            "c\r\n")
                                              << 3 << tooFew << 2;
        // Unlike "a,\r\nb", a comma with nothing after it gives no empty second field.
        QTest::newRow("comma at the very end") << QByteArray("a,") << 2 << tooFew << 1;
        // A byte outside the code page is reported at the field that holds it, and the one field
        // read before it is kept.
        QTest::newRow("byte outside the code page") << QByteArray("a\r\n\x80"
                                                                  "b\r\nc")
                                                    << 3 << notCp932 << 1;
        // The lead byte is followed by CR instead of a valid second byte.
        QTest::newRow("lead byte without its partner") << QByteArray("a\r\n\x83\r\nc") << 3 << notCp932 << 1;
    }
    void readerReportsWhereAFileIsDamaged() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(int, problem);
        QFETCH(int, found);
        const data::ReadResult read = data::readFields(bytes, count);
        QCOMPARE(int(read.problem), problem);
        QCOMPARE(read.fields.size(), found);
    }

    void gamesSharingOneRankingThroughLinksNeverTearIt() {
        // Two play folders whose TOVEK.TXT are links to one ranking elsewhere,
        // or two games where no lock could be made: nothing keeps their saves apart.
        QVERIFY(QDir().mkdir("shared") && QDir().mkdir("one") && QDir().mkdir("two"));
        QVERIFY(QFile::link("../shared/TOVEK.TXT", "one/TOVEK.TXT"));
        QVERIFY(QFile::link(dir_->filePath("shared/TOVEK.TXT"), "two/TOVEK.TXT"));
        // Long names of different lengths: a save takes long enough for the
        // other to act halfway, and a copy renamed before it is whole shows.
        QStringList first = DefaultRanking, second = DefaultRanking;
        // The two third entries differ in length, so a mix of both saves never equals either whole
        // file.
        first[2] = QString("ケ").repeated(20000);
        second[2] = QString("ﾚ").repeated(30000);
        const QByteArray firstBytes = data::encodeLines(first).bytes;
        const QByteArray secondBytes = data::encodeLines(second).bytes;
        QVERIFY(!firstBytes.isEmpty() && !secondBytes.isEmpty());
        // The shared file starts whole, so every read made before the first save finishes is
        // already one of the two rankings.
        put("shared/TOVEK.TXT", firstBytes);

        // Counts the writers still running. Each writer decrements it after its hundred saves, and
        // the reading loop below runs until it reaches zero.
        std::atomic<int> playing = 2;
        // Each thread gets its own failures list, so no list is appended to from two threads.
        const auto play = [&playing](QString path, QStringList values, QStringList *failures) {
            for (int save = 0; save < 100; ++save) {
                const data::WriteResult result = data::writeFile(path, values);
                if (!result.ok())
                    *failures << QString("%1, save %2: problem %3, error %4")
                                     .arg(path)
                                     .arg(save)
                                     .arg(int(result.problem))
                                     .arg(result.error.code);
            }
            --playing;
        };
        QStringList failures[2];
        std::thread one(play, "one/TOVEK.TXT", first, &failures[0]);
        std::thread two(play, "two/TOVEK.TXT", second, &failures[1]);
        int reads = 0;
        QByteArray torn;
        // Reads as fast as it can while both writers run. Only the first read that matches neither
        // whole file is kept, for the failure message.
        while (playing > 0) {
            const QByteArray now = bytesOf("shared/TOVEK.TXT");
            ++reads;
            if (now != firstBytes && now != secondBytes && torn.isNull()) torn = now;
        }
        one.join();
        two.join();

        QVERIFY2(failures[0].isEmpty() && failures[1].isEmpty(),
                 qPrintable((failures[0] + failures[1]).join(u'\n')));
        QVERIFY2(torn.isNull(), qPrintable(QString("read %1 bytes, not a whole ranking").arg(torn.size())));
        const QByteArray last = bytesOf("shared/TOVEK.TXT");
        // Once both writers have finished, the file must hold whichever save came last, whole.
        QVERIFY(last == firstBytes || last == secondBytes);
        QVERIFY(reads > 0);
        // Both links stay links, and no copy is left anywhere.
        QVERIFY(QFileInfo("one/TOVEK.TXT").isSymLink() && QFileInfo("two/TOVEK.TXT").isSymLink());
        // Each folder must hold TOVEK.TXT and no other entry, hidden or system ones included.
        for (const char *folder : {"shared", "one", "two"})
            QCOMPARE(
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList{"TOVEK.TXT"});
    }
};

QTEST_GUILESS_MAIN(TestRankingFile)
#include "tst_rankingfile.moc"
