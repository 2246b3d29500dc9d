/*
 * Tests for the title window: Start, End, the data-file menu, the real message box's keys, and how
 * the menus, credit line, lettering and focus frame look. Each test runs with a temporary working
 * directory whose TOVEK.TXT is removed first; the ranking is written with writeRankingFile, loaded
 * into the TOVEK1 globals and compared byte for byte with rankingFileBytes. FakePlatform records
 * every message box and answers them in turn from messageBoxAnswers, and its onIdle runs while
 * ui::showAndWait waits. The TOVEK1 globals and the loaded forms outlive a test, so cleanup resets
 * them.
 */
#include "fakeplatform.h"
#include "fight/form1.h"
#include "game/tovek1.h"
#include "rankingfixture.h"
#include "screens/form7.h"
#include "ui/qtplatform.h"

#include <QtTest>

namespace {

// A ranking earned in play, and the same file edited outside the game.
const QByteArray earnedFile = "012\r\n210\r\nMira\r\n"
                              "1\r\n2\r\nNess\r\n"
                              "2\r\n0\r\nOlga\r\n"
                              "00\r\n11\r\nPia\r\n"
                              "21\r\n12\r\nQuin\r\n";
// Differs from earnedFile only in the fifth record, so a reread shows up as Ruth and 2222
// replacing Quin and 21 at index 5.
const QByteArray editedFile = "012\r\n210\r\nMira\r\n"
                              "1\r\n2\r\nNess\r\n"
                              "2\r\n0\r\nOlga\r\n"
                              "00\r\n11\r\nPia\r\n"
                              "2222\r\n0000\r\nRuth\r\n";

// Expected word for word, both in what the fake records and in the real box below.
const QString dataFilePrompt =
    QStringLiteral("このコマンドを実行すると今までに作成したデータファイルを上書きして新しい"
                   "ファイルを作成します。よろしいですね？");

// A game ends with Rio in fifth place of the earned ranking; the save fails on
// a full disk (still full while the result lives) and the player goes on.
std::unique_ptr<FullDisk> rankingWaitsToBeWritten(FakePlatform &fake) {
    // Loading the earned file fills StaffName[1] to StaffName[5] with Mira to Quin.
    writeRankingFile(earnedFile);
    TOVEK1::ResetState();
    TOVEK1::LoadDataFile();
    // Only the fifth name changes, so a save that succeeds later differs from earnedFile only by
    // Quin becoming Rio, which is what the tests compare against.
    TOVEK1::StaffName[5] = QStringLiteral("Rio");
    // The full disk has to exist before SaveDataFile so that the save fails; Cancel then gives up
    // on the retry box, leaving exactly one recorded box.
    auto disk = std::make_unique<FullDisk>();
    fake.messageBoxAnswers = {ui::mb::Cancel};
    TOVEK1::SaveDataFile();
    // The caller frees the disk by resetting the pointer, and it chooses whether to do that before
    // or after the next save.
    return disk;
}

// Events go straight to `w` without focus routing, so the caller picks the target; the release is
// sent too because a button's Space click completes on release.
void pressKey(QWidget *w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace

class TestTitle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }

    // The same temporary directory serves every test, so removing the file keeps one test's
    // ranking from reaching the next.
    void init() {
        QVERIFY(workDir_.isValid());
        previousDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workDir_.path()));
        QFile::remove(QStringLiteral("TOVEK.TXT"));
    }
    // Deferred deletes are delivered here so the unloaded title is destroyed before the next test
    // builds a new one.
    void cleanup() {
        TOVEK1::ResetState();
        ui::unload<Form7>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previousDir_);
    }

    void startLetsTheFlowGoOn_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("mouse click") << 0;
        QTest::newRow("Enter on the focused button") << 1;
        QTest::newRow("Space on the focused button") << 2;
    }
    // The key and click run from onIdle, once the title is up and showAndWait is waiting, and the
    // focus is recorded before anything is pressed.
    void startLetsTheFlowGoOn() {
        QFETCH(int, way);
        FakePlatform fake;
        QVERIFY(writeRankingFile(earnedFile));
        QString focusedAtFirst;
        fake.onIdle = [&] {
            Form7 &title = ui::form<Form7>();
            QWidget *focused = title.focusWidget();
            focusedAtFirst = focused ? focused->objectName() : QString();
            if (way == 0)
                QTest::mouseClick(&title.button(QStringLiteral("Command1")), Qt::LeftButton);
            else // the keys go where the focus is
                pressKey(focused ? focused : &title, way == 1 ? Qt::Key_Return : Qt::Key_Space);
        };
        // Start closes the title and returns normally, with no boxes and the file as it was.
        ui::showAndWait<Form7>();
        QVERIFY(!ui::isLoaded<Form7>());
        QVERIFY(!fake.ended);
        QVERIFY(fake.messageBoxes.isEmpty());
        QCOMPARE(rankingFileBytes(), earnedFile);
        // Start is first in the tab order; the labels before it take no focus.
        QCOMPARE(focusedAtFirst, QStringLiteral("Command1"));
    }

    void endButtonAndEndMenuEndTheProgram_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("End button") << false;
        QTest::newRow("End menu item") << true;
    }
    void endButtonAndEndMenuEndTheProgram() {
        QFETCH(bool, byMenu);
        FakePlatform fake;
        QVERIFY(writeRankingFile(earnedFile));
        fake.onIdle = [&] {
            Form7 &title = ui::form<Form7>();
            // The signals themselves: the end must not unwind through Qt's own
            // event code, which is built without exception cleanups.
            if (byMenu)
                Q_EMIT title.menu(QStringLiteral("EndMenu")).triggered();
            else
                Q_EMIT title.button(QStringLiteral("Command2")).clicked();
        };
        // Ending leaves showAndWait as a ui::ProgramEnded exception, and the fake records it in
        // `ended`.
        QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded, ui::showAndWait<Form7>());
        QVERIFY(fake.ended);
        QVERIFY(fake.messageBoxes.isEmpty());
        QCOMPARE(rankingFileBytes(), earnedFile);
    }

    void endingWritesARankingThatWaitsOrAsks_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("diskStillFull");
        // The failed save promised to write the ranking next time: ending is the last chance.
        QTest::newRow("End button, the disk has room again") << "button" << false;
        QTest::newRow("End menu item, the disk has room again") << "menu" << false;
        QTest::newRow("fight window's close box, the disk has room again") << "closeBox" << false;
        // Still failing: the retry box once more, and giving up ends without it.
        QTest::newRow("End button, the disk still full") << "button" << true;
        QTest::newRow("fight window's close box, the disk still full") << "closeBox" << true;
    }
    // rankingWaitsToBeWritten's failed save is the first box; ending must try that write again
    // before the program stops.
    void endingWritesARankingThatWaitsOrAsks() {
        QFETCH(QString, way);
        QFETCH(bool, diskStillFull);
        FakePlatform fake;
        auto disk = rankingWaitsToBeWritten(fake);
        QCOMPARE(fake.messageBoxes.size(), 1);
        // Freeing the disk now lets the write made on ending succeed.
        if (!diskStillFull) disk.reset();

        // Cancel answers the retry box if one appears, so that ending goes on without saving.
        fake.messageBoxAnswers = {ui::mb::Cancel};
        if (way == "closeBox") {
            Form1 &fight = ui::form<Form1>();
            fight.Show();
            // Closing the fight window ends the program too; Form1 is unloaded afterwards because
            // an exception interrupted its close.
            QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded, fight.close());
            ui::unload<Form1>();
        } else {
            Form7 &title = ui::form<Form7>();
            title.Show();
            if (way == "menu")
                QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded,
                                         Q_EMIT title.menu(QStringLiteral("EndMenu")).triggered());
            else
                QVERIFY_THROWS_EXCEPTION(ui::ProgramEnded,
                                         Q_EMIT title.button(QStringLiteral("Command2")).clicked());
        }
        // The full disk is released either way before the file is checked.
        disk.reset();
        QVERIFY(fake.ended);
        if (diskStillFull) {
            QCOMPARE(fake.messageBoxes.size(), 2);
            // Only the low three bits of the style, which hold the button set, are compared.
            QCOMPARE(fake.messageBoxes[1].style & 0x7, int(ui::mb::RetryCancel));
            QCOMPARE(fake.messageBoxes[1].buttonTexts, (QStringList{"再試行", "保存せずに終了する"}));
            QCOMPARE(rankingFileBytes(), earnedFile);
        } else {
            QCOMPARE(fake.messageBoxes.size(), 1);
            // With room again, the ranking kept in memory since the failed save is the one
            // written.
            QCOMPARE(rankingFileBytes(), QByteArray(earnedFile).replace("Quin", "Rio"));
        }
    }

    void dataFileMenuAsksThenRereadsTheFile_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<QString>("firstPlace");
        QTest::addColumn<QString>("firstOpponent");
        QTest::addColumn<QString>("firstOpponentAttack");
        // Yes: the default ranking replaces the earned one.
        QTest::newRow("Yes") << int(ui::mb::Yes) << DefaultRankingFile << "Vidovud"
                             << "Zovadu"
                             << "12";
        // No (the box's default): the file stays, and the outside edit is read in.
        QTest::newRow("No") << -1 << editedFile << "Mira"
                            << "Ruth"
                            << "2222";
    }
    // The ranking is loaded from earnedFile and the file is then replaced by editedFile, so the
    // menu's reread can be told apart from what was loaded.
    void dataFileMenuAsksThenRereadsTheFile() {
        QFETCH(int, answer);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QString, firstPlace);
        QFETCH(QString, firstOpponent);
        QFETCH(QString, firstOpponentAttack);
        FakePlatform fake;
        QVERIFY(writeRankingFile(earnedFile));
        TOVEK1::LoadDataFile();
        QCOMPARE(TOVEK1::StaffName[5], QStringLiteral("Quin"));
        QVERIFY(writeRankingFile(editedFile));
        // An answer of -1 queues nothing, so the box is answered by its default button.
        if (answer >= 0) fake.messageBoxAnswers.push_back(answer);

        Form7 &title = ui::form<Form7>();
        title.Show();
        title.menu(QStringLiteral("DatafileMenu")).trigger();

        QCOMPARE(fake.messageBoxes.size(), 1);
        QCOMPARE(fake.messageBoxes[0].prompt, dataFilePrompt);
        QCOMPARE(fake.messageBoxes[0].title, QStringLiteral("ファイル作成メニュー"));
        QCOMPARE(fake.messageBoxes[0].style, 308);
        QCOMPARE(rankingFileBytes(), fileAfter);
        // Index 1 holds first place and index 5 the first opponent, as the fifth record read from
        // the file.
        QCOMPARE(TOVEK1::StaffName[1], firstPlace);
        QCOMPARE(TOVEK1::StaffName[5], firstOpponent);
        QCOMPARE(TOVEK1::AttackPattern[5], firstOpponentAttack);
        // The title stays up, waiting for Start or End.
        QVERIFY(ui::isLoaded<Form7>());
        QVERIFY(title.Visible());
        QVERIFY(!fake.ended);
    }

    void dataFileMenuKeepsTheRankingAFailedSavePromisedToWrite_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("diskStillFull");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<QString>("firstOpponent");
        QTest::addColumn<int>("boxes");
        const QByteArray earnedByRio = QByteArray(earnedFile).replace("Quin", "Rio");
        // No: the kept ranking is written first, then the file is read again.
        QTest::newRow("No, the disk has room again") << int(ui::mb::No) << false << earnedByRio << "Rio" << 2;
        // No, and it still cannot be written: asked again, and still kept.
        QTest::newRow("No, the disk still full") << int(ui::mb::No) << true << earnedFile << "Rio" << 3;
        // Yes, and the default cannot be written: the default ranking is kept.
        QTest::newRow("Yes, the disk still full") << int(ui::mb::Yes) << true << earnedFile << "Zovadu" << 3;
    }
    // The scenario starts with a ranking whose save failed, and the data-file menu is then used
    // before that ranking has been written.
    void dataFileMenuKeepsTheRankingAFailedSavePromisedToWrite() {
        QFETCH(int, answer);
        QFETCH(bool, diskStillFull);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QString, firstOpponent);
        QFETCH(int, boxes);
        FakePlatform fake;
        auto disk = rankingWaitsToBeWritten(fake);
        QCOMPARE(fake.messageBoxes.size(), 1);
        if (!diskStillFull) disk.reset();

        // Answers are used in order: the first one goes to the data-file prompt and Cancel to any
        // retry box that follows.
        fake.messageBoxAnswers = {answer, ui::mb::Cancel};
        Form7 &title = ui::form<Form7>();
        title.Show();
        title.menu(QStringLiteral("DatafileMenu")).trigger();
        disk.reset();

        QCOMPARE(fake.messageBoxes.size(), boxes);
        // Box 0 is the earlier failed save, so the prompt is box 1 and any retry box is box 2.
        QCOMPARE(fake.messageBoxes[1].prompt, dataFilePrompt);
        if (boxes > 2) QCOMPARE(fake.messageBoxes[2].style & 0x7, int(ui::mb::RetryCancel));
        QCOMPARE(rankingFileBytes(), fileAfter);
        QCOMPARE(TOVEK1::StaffName[5], firstOpponent);

        // Whatever is kept is what the next save writes.
        TOVEK1::SaveDataFile();
        QCOMPARE(fake.messageBoxes.size(), boxes);
        QCOMPARE(rankingFileBytes(),
                 answer == ui::mb::Yes ? DefaultRankingFile : QByteArray(earnedFile).replace("Quin", "Rio"));
    }

    void realMessageBoxAnswersNoToEnterAndSpace_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter") << QList<int>{Qt::Key_Enter} << int(ui::mb::No);
        QTest::newRow("Return") << QList<int>{Qt::Key_Return} << int(ui::mb::No);
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << int(ui::mb::No);
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << int(ui::mb::No);
        // The keys do reach the buttons: moving the focus to Yes answers Yes.
        QTest::newRow("Tab, then Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space} << int(ui::mb::Yes);
    }
    // Uses the real Qt platform rather than the fake, so actual key events reach an actual modal
    // box.
    void realMessageBoxAnswersNoToEnterAndSpace() {
        QFETCH(QList<int>, keys);
        QFETCH(int, answer);
        ui::QtPlatform qt;
        ui::Platform &real = qt;
        bool stillOpen = false;
        // A zero-delay timer fires inside the box's own event loop, when the box is the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            for (int key : keys) {
                // Each key goes to whichever widget has focus at that moment, so after Tab the
                // Space lands on the newly focused button.
                QWidget *focused = box->focusWidget() ? box->focusWidget() : box;
                pressKey(focused, Qt::Key(key));
            }
        });
        // If the keys fail to close the box, the watchdog closes it after three seconds so the
        // test fails without hanging, and stillOpen reports that.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [&] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                stillOpen = true;
                box->close();
            }
        });
        watchdog.start(3000);
        const int result =
            real.messageBox(dataFilePrompt, ui::mb::YesNo | ui::mb::Exclamation | ui::mb::DefaultButton2,
                            QStringLiteral("ファイル作成メニュー"));
        watchdog.stop();
        QVERIFY2(!stillOpen, "the keys did not close the box");
        QCOMPARE(result, answer);
    }

    // Each caption carries two access keys, a Latin letter and a half-width katakana one.
    void menuCaptionsCarryBothAccessKeys() {
        FakePlatform fake;
        Form7 &title = ui::form<Form7>();
        QCOMPARE(title.menu(QStringLiteral("FilleMenu")).text(), QStringLiteral("File(&F&ﾌ)"));
        QCOMPARE(title.menu(QStringLiteral("DatafileMenu")).text(), QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ新規作成(&N&ｼ)"));
        QCOMPARE(title.menu(QStringLiteral("EndMenu")).text(), QStringLiteral("End(&X&ｵ)"));
        // One title in the bar, holding the two items in order.
        const QList<QAction *> bar = title.menuBar()->actions();
        QCOMPARE(bar.size(), 1);
        QCOMPARE(bar[0], &title.menu(QStringLiteral("FilleMenu")));
        const QList<QAction *> items = bar[0]->menu()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0], &title.menu(QStringLiteral("DatafileMenu")));
        QCOMPARE(items[1], &title.menu(QStringLiteral("EndMenu")));
    }

    // The credit label must be non-empty and wrap to exactly one line.
    void creditLineFitsOnOneLine() {
        FakePlatform fake;
        const ui::Label &credit = ui::form<Form7>().label(QStringLiteral("Label5"));
        QVERIFY(!credit.caption().isEmpty());
        QCOMPARE(credit.wrappedLines().size(), 1);
    }

    // The image is checked at its own size in the top-left corner, so no scaling took place.
    void titleLetteringIsShownUnscaledOverTheWhiteWindow() {
        FakePlatform fake;
        Form7 &title = ui::form<Form7>();
        const ui::Image &lettering = title.image(QStringLiteral("Image1"));
        const QImage picture = lettering.picture();
        QVERIFY(!picture.isNull());
        QCOMPARE(lettering.size(), QSize(350, 82));
        QCOMPARE(lettering.pos(), QPoint(0, 0));
        // Where the lettering is transparent the window's white shows.
        QPoint clear(-1, -1);
        // Looks for the first fully transparent pixel, scanning row by row; the loops stop as soon
        // as one is found.
        for (int y = 0; y < picture.height() && clear.x() < 0; ++y)
            for (int x = 0; x < picture.width() && clear.x() < 0; ++x)
                if (qAlpha(picture.pixel(x, y)) == 0) clear = QPoint(x, y);
        QVERIFY(clear.x() >= 0);
        const QImage window = title.grab().toImage();
        // That pixel is mapped into the title's coordinates and read from a grab of the whole
        // window, where it must be white.
        QCOMPARE(QColor(window.pixel(lettering.mapTo(&title, clear))), QColor(Qt::white));
    }

    // A keyboard player sees from the start which button Space presses: the
    // focus frame is drawn before any Tab, and a click hides it as usual.
    void focusFrameShowsFromTheStart() {
        // Nothing has been pressed yet, so any frame drawn here is the one the title shows at
        // start.
        FakePlatform fake;
        Form7 &title = ui::form<Form7>();
        title.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        QPushButton &start = title.button(QStringLiteral("Command1"));
        QVERIFY(start.hasFocus());
        const QImage shown = start.grab().toImage();
        // Clearing this attribute hides the keyboard focus frame, as a mouse click would; if the
        // two grabs match, no frame was drawn.
        title.setAttribute(Qt::WA_KeyboardFocusChange, false);
        const QImage withoutFrame = start.grab().toImage();
        QVERIFY2(shown != withoutFrame, "no focus frame on the focused button");
        ui::unload<Form7>();
    }

private:
    // One temporary directory for the whole test object; init checks that it was created.
    QTemporaryDir workDir_;
    QString previousDir_;
};

QTEST_MAIN(TestTitle)
#include "tst_title.moc"
