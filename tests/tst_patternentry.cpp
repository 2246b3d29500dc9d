/*
 * Drives the attack and defence pattern entry screen, Form4, by clicking its buttons and reading
 * its labels and picture, then checks the patterns it leaves in AttackPattern and DefencePattern.
 * EnterPatterns waits for the player through FakePlatform's onIdle hook. enterPatterns installs a
 * callback there that tells the phase apart by the Label1 prompt, records a PhaseStart snapshot,
 * then runs that phase's actions, which must end with a confirm. init gives each test a fresh
 * FakePlatform, resets game state and fills Form2's six store pictures with distinct colours, so a
 * shown move picture can be matched to its store element by cache key; cleanup unloads Form4 and
 * drops the fake.
 */
#include "fakeplatform.h"
#include "game/tovek1.h"
#include "screens/form2.h"
#include "screens/form4.h"

#include <QtTest>
#include <memory>

using namespace TOVEK1;

namespace {

// Label1 shows one of these two prompts while a phase waits; enterPatterns matches them exactly to
// decide which phase is running.
const QString AttackPrompt = QStringLiteral("攻撃パターンを入力してください。");
const QString DefencePrompt = QStringLiteral("守備パターンを入力してください。");

// Each helper reaches Form4 through ui::form, so the controls it names must exist on that form;
// Command1 is an indexed set of three move buttons.
Form4 &entry() {
    return ui::form<Form4>();
}
void press(int i) {
    entry().button(QStringLiteral("Command1"), i).click();
}
void confirm() {
    entry().button(QStringLiteral("Command2")).click();
}
void clearPattern() {
    entry().button(QStringLiteral("Command3")).click();
}
QString display() {
    return entry().label(QStringLiteral("Label2")).caption();
}
QImage movePicture() {
    return entry().image(QStringLiteral("Image1")).picture();
}

// Sends a press and then a release directly to the widget; sendEvent delivers synchronously, so
// the key's effect is complete when this returns.
void pressKey(QWidget *w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Enabled state of the three move buttons, in index order.
QList<bool> moveButtonsEnabled() {
    QList<bool> enabled;
    for (int i = 0; i < 3; ++i)
        enabled << entry().button(QStringLiteral("Command1"), i).isEnabled();
    return enabled;
}

// Expected states of the three move buttons: all free before the twentieth move, all locked after
// it.
const QList<bool> AllEnabled{true, true, true};
const QList<bool> AllDisabled{false, false, false};

// Identity of a picture of the store: showing it shares it, so the key carries over.
qint64 storePicture(int element) {
    return ui::form<Form2>().image(QStringLiteral("Image1"), element).picture().cacheKey();
}

// What the player saw when a phase began.
struct PhaseStart {
    // -1 marks a snapshot that was never taken, since EntryMode is expected to be 1 or 0 when a
    // phase starts.
    int entryMode = -1;
    QString prompt;
    QStringList moves;
    QString display;
    bool pictureEmpty = false;
    QList<bool> enabled;
};

// Reads the screen through the same controls the player sees, apart from EntryMode, which is read
// from the game directly.
PhaseStart look() {
    PhaseStart seen;
    seen.entryMode = EntryMode;
    seen.prompt = entry().label(QStringLiteral("Label1")).caption();
    for (int i = 0; i < 3; ++i)
        seen.moves << entry().button(QStringLiteral("Command1"), i).text();
    seen.display = display();
    seen.pictureEmpty = movePicture().isNull();
    seen.enabled = moveButtonsEnabled();
    return seen;
}

} // namespace

class TestPatternEntry : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    // Filled by the onIdle callback when each phase begins, and reset in init so that one test's
    // snapshot never leaks into the next.
    PhaseStart attackStart, defenceStart;

    // Runs the entry as the program does (window shown, then EnterPatterns). The
    // player plays each phase when the game waits for her, and must confirm.
    void enterPatterns(const std::function<void()> &attack, const std::function<void()> &defence) {
        // The callback captures attack and defence by reference; they live only for this call,
        // which is why onIdle is cleared before returning.
        fake->onIdle = [&] {
            const QString prompt = entry().label(QStringLiteral("Label1")).caption();
            if (prompt == AttackPrompt) {
                attackStart = look();
                attack();
            } else if (prompt == DefencePrompt) {
                defenceStart = look();
                defence();
            }
        };
        entry().Show();
        EnterPatterns();
        fake->onIdle = nullptr;
    }

private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }

    void init() {
        fake = std::make_unique<FakePlatform>();
        // Game state is reset before every test, because the checks read shared variables such as
        // AttackPattern, DefencePattern and EntryMode.
        ResetState();
        attackStart = defenceStart = PhaseStart();
        // Distinct pictures in the store, whatever the artwork is.
        for (int element = 0; element <= 5; ++element) {
            // Hues of 0, 60, up to 300 degrees give the six elements six different fills, so each
            // picture has its own content and its own cache key.
            QImage picture(118, 185, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(element * 60, 200, 200));
            ui::form<Form2>().image(QStringLiteral("Image1"), element).setPicture(picture);
        }
    }

    void cleanup() {
        // Leaves Form4 unloaded so the next test's entry() starts from a newly loaded screen.
        ui::unload<Form4>();
        fake.reset();
    }

    void loadingCentresAndOpensWithoutPicture() {
        // Form2 is unloaded first, so the check below shows that loading Form4 brings Form2 back.
        ui::unload<Form2>();
        Form4 &screen = entry();
        QVERIFY(ui::isLoaded<Form2>());
        // A newly loaded entry screen shows no move picture yet.
        QVERIFY(movePicture().isNull());
        // Positions are whole pixels and the frame is only known once shown: allow a little.
        const int slack = 40 * 15;
        // Compares the screen's centre with the fake display's centre, horizontally here and
        // vertically below.
        QVERIFY(qAbs(screen.Left() + screen.Width() / 2 - fake->display.width() / 2) < slack);
        QVERIFY(qAbs(screen.Top() + screen.Height() / 2 - fake->display.height() / 2) < slack);
    }

    // Confirming with no move pressed still stores a pattern: the single digit 0, the first move.
    void confirmingAtOnceStoresTheFirstMoveInBothPhases() {
        enterPatterns(confirm, confirm);
        QCOMPARE(AttackPattern[0], QStringLiteral("0"));
        QCOMPARE(DefencePattern[0], QStringLiteral("0"));
        // After both phases the entry screen is unloaded and EntryMode is back to 0.
        QVERIFY(!ui::isLoaded<Form4>());
        QCOMPARE(EntryMode, Integer(0));
    }

    void eachPhaseLabelsThePromptAndTheMoveButtons() {
        enterPatterns(confirm, confirm);
        // EntryMode reads 1 during the attack phase and 0 during the defence phase, and each phase
        // relabels the same three Command1 buttons with its own moves.
        QCOMPARE(attackStart.entryMode, 1);
        QCOMPARE(attackStart.prompt, AttackPrompt);
        QCOMPARE(attackStart.moves, (QStringList{QStringLiteral("パイ投げ"), QStringLiteral("コーヒーかけ"),
                                                 QStringLiteral("ひざ蹴り")}));
        QCOMPARE(defenceStart.entryMode, 0);
        QCOMPARE(defenceStart.prompt, DefencePrompt);
        QCOMPARE(defenceStart.moves, (QStringList{QStringLiteral("おぼん"), QStringLiteral("コーヒーカップ"),
                                                  QStringLiteral("キャイーン")}));
    }

    // Each row gives the phase and the buttons pressed in order, then what must follow: the digit
    // string, the chain shown, and which store picture is displayed.
    void movesGiveDigitsChainAndPicture_data() {
        QTest::addColumn<bool>("attack");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("chain");
        QTest::addColumn<int>("pictureElement");
        // Buttons 1 then 0 give the digits 10; the chain spells that pattern out twice and ends
        // with ……, and the picture is store element 3.
        QTest::newRow("coffee then pie")
            << true << QList<int>{1, 0} << QStringLiteral("10")
            << QStringLiteral("コーヒーかけ→パイ投げ→コーヒーかけ→パイ投げ→……") << 3;
        QTest::newRow("pie then coffee")
            << true << QList<int>{0, 1} << QStringLiteral("01")
            << QStringLiteral("パイ投げ→コーヒーかけ→パイ投げ→コーヒーかけ→……") << 4;
        QTest::newRow("third button three times")
            << true << QList<int>{2, 2, 2} << QStringLiteral("222")
            << QStringLiteral("ひざ蹴り→ひざ蹴り→ひざ蹴り→ひざ蹴り→ひざ蹴り→ひざ蹴り→……") << 5;
        // For defence the picture element equals the last button pressed, 0 to 2; for attack it is
        // the last button plus 3, so attack's button 2 shows element 5.
        QTest::newRow("tray") << false << QList<int>{0} << QStringLiteral("0")
                              << QStringLiteral("おぼん→おぼん→……") << 0;
        QTest::newRow("yelp then cup")
            << false << QList<int>{2, 1} << QStringLiteral("21")
            << QStringLiteral("キャイーン→コーヒーカップ→キャイーン→コーヒーカップ→……") << 1;
        QTest::newRow("defence third button three times")
            << false << QList<int>{2, 2, 2} << QStringLiteral("222")
            << QStringLiteral("キャイーン→キャイーン→キャイーン→キャイーン→キャイーン→キャイーン→……") << 2;
    }
    void movesGiveDigitsChainAndPicture() {
        QFETCH(bool, attack);
        QFETCH(QList<int>, presses);
        QFETCH(QString, pattern);
        QFETCH(QString, chain);
        QFETCH(int, pictureElement);

        QString shownChain;
        qint64 shownPicture = 0;
        // The chain and the picture are read before confirm, while the screen still shows this
        // phase's moves.
        const auto play = [&] {
            for (int i : presses)
                press(i);
            shownChain = display();
            shownPicture = movePicture().cacheKey();
            confirm();
        };
        if (attack)
            enterPatterns(play, confirm);
        else
            enterPatterns(confirm, play);

        QCOMPARE(shownChain, chain);
        QCOMPARE(shownPicture, storePicture(pictureElement));
        QCOMPARE(attack ? AttackPattern[0] : DefencePattern[0], pattern);
        // The phase that only confirmed keeps the default 0, so one phase's presses never leak
        // into the other.
        QCOMPARE(attack ? DefencePattern[0] : AttackPattern[0], QStringLiteral("0"));
    }

    void twentiethMoveDisablesTheMoveButtons() {
        QList<bool> after19, after20;
        bool confirmEnabled = false;
        QString patternBefore21st, displayBefore21st, patternAfter21st, displayAfter21st;
        enterPatterns(
            [&] {
                // n % 3 cycles the buttons 0, 1, 2, so 19 presses enter 0120120120120120120; the
                // 20th press, 19 % 3 = 1, completes 01201201201201201201.
                for (int n = 0; n < 19; ++n)
                    press(n % 3);
                after19 = moveButtonsEnabled();
                press(19 % 3);
                after20 = moveButtonsEnabled();
                // Confirm stays available once the moves are locked, so a full pattern can still
                // be accepted.
                confirmEnabled = entry().button(QStringLiteral("Command2")).isEnabled();
                patternBefore21st = EntryPattern;
                displayBefore21st = display();
                // Both a real mouse click and the helper's click on the locked buttons must leave
                // the pattern and the chain as they were.
                QTest::mouseClick(&entry().button(QStringLiteral("Command1"), 2), Qt::LeftButton);
                press(0);
                patternAfter21st = EntryPattern;
                displayAfter21st = display();
                confirm();
            },
            confirm);

        QCOMPARE(after19, AllEnabled);
        QCOMPARE(after20, AllDisabled);
        QVERIFY(confirmEnabled);
        QCOMPARE(patternAfter21st, patternBefore21st);
        QCOMPARE(displayAfter21st, displayBefore21st);
        QCOMPARE(AttackPattern[0], QStringLiteral("01201201201201201201"));
    }

    // By keyboard: the key that entered the twentieth move, pressed once more,
    // enters nothing and confirms nothing; Tab still reaches ｷｬﾝｾﾙ and 決 定.
    void keyPressAfterTheTwentiethMoveDoesNothing() {
        QString patternAfter21st, reachedByTab;
        bool shownAfter21st = false;
        enterPatterns(
            [&] {
                Form4 &screen = entry();
                QApplication::setActiveWindow(&screen);
                screen.button(QStringLiteral("Command1"), 1).setFocus();
                // Focus starts on move button 1, so each Space enters a 1; the 21st Space comes
                // after the lock and must neither add a move nor confirm the screen.
                for (int n = 0; n < 21; ++n)
                    pressKey(screen.focusWidget() ? screen.focusWidget() : &screen, Qt::Key_Space);
                patternAfter21st = EntryPattern;
                // The screen must still be loaded and visible after the 21st Space, which shows
                // the extra key did not confirm.
                shownAfter21st = ui::isLoaded<Form4>() && screen.Visible();
                pressKey(screen.focusWidget() ? screen.focusWidget() : &screen, Qt::Key_Tab);
                // Records whichever widget holds focus after Tab, by its object name.
                if (QWidget *focused = screen.focusWidget()) reachedByTab = focused->objectName();
                confirm();
            },
            confirm);
        QCOMPARE(patternAfter21st, QString(20, u'1'));
        QVERIFY(shownAfter21st);
        QVERIFY2(reachedByTab == "Command2" || reachedByTab == "Command3", qPrintable(reachedByTab));
        QCOMPARE(AttackPattern[0], QString(20, u'1'));
    }

    void clearEmptiesThePatternButKeepsThePicture() {
        QString pattern, chain, shown;
        QList<bool> enabled;
        qint64 picture = 0;
        QString chainAfterNextMove;
        enterPatterns(
            [&] {
                // Twenty presses fill and lock the pattern before Clear is tried.
                for (int n = 0; n < 20; ++n)
                    press(2);
                // Clear empties both EntryPattern and EntryDisplay and frees the move buttons
                // again, but the picture of the last move, store element 5, stays.
                clearPattern();
                pattern = EntryPattern;
                chain = EntryDisplay;
                shown = display();
                enabled = moveButtonsEnabled();
                picture = movePicture().cacheKey();
                // The next move starts a new pattern, so only 1 is kept, and its chain shows it
                // twice.
                press(1);
                chainAfterNextMove = display();
                confirm();
            },
            confirm);

        QCOMPARE(pattern, QString());
        QCOMPARE(chain, QString());
        QCOMPARE(shown, QString());
        QCOMPARE(enabled, AllEnabled);
        QCOMPARE(picture, storePicture(5));
        QCOMPARE(chainAfterNextMove, QStringLiteral("コーヒーかけ→コーヒーかけ→……"));
        QCOMPARE(AttackPattern[0], QStringLiteral("1"));
    }

    void defencePhaseStartsOnAFreshScreen() {
        PhaseStart attackEnd;
        enterPatterns(
            [&] {
                // Twenty presses leave the attack screen full and locked before confirming; this
                // is the state the defence phase must not inherit.
                for (int n = 0; n < 20; ++n)
                    press(1);
                attackEnd = look();
                confirm();
            },
            confirm);

        // The attack left the screen filled and locked...
        QVERIFY(!attackEnd.display.isEmpty());
        QVERIFY(!attackEnd.pictureEmpty);
        QCOMPARE(attackEnd.enabled, AllDisabled);
        // ...and the defence phase does not see any of it.
        QCOMPARE(defenceStart.display, QString());
        QVERIFY(defenceStart.pictureEmpty);
        QCOMPARE(defenceStart.enabled, AllEnabled);
        // The defence phase, confirmed at once, stores only 0, despite the full attack before it.
        QCOMPARE(DefencePattern[0], QStringLiteral("0"));
    }
};

QTEST_MAIN(TestPatternEntry)
#include "tst_patternentry.moc"
