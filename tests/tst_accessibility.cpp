// What a screen reader gets from every screen, read in-process through Qt's
// accessibility interfaces, and what it is told as things change; and a whole
// game played from the keyboard alone.
#include "fakeplatform.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "rankingfixture.h"
#include "screens/demoform.h"
#include "screens/form2.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "scriptedplayer.h"
#include "ui/accessible.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace TOVEK1;

namespace {

// Virtual clock reading each test starts from: 10 * 3600 = 36000 seconds. The fight's timings are
// checked as offsets from it, such as Start + 5.
constexpr double Start = 10 * 3600.0;

// Word a line of the expected readings starts with for each role. A role not listed reads as "role
// N", so an unexpected role shows its number in a failing comparison instead of passing as some
// other word.
QString roleWord(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
        return QStringLiteral("frame");
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::StaticText:
        return QStringLiteral("label");
    case QAccessible::Graphic:
        return QStringLiteral("picture");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::Slider:
        return QStringLiteral("level");
    case QAccessible::Pane:
        return QStringLiteral("panel");
    case QAccessible::MenuBar:
        return QStringLiteral("menu bar");
    case QAccessible::Client:
        return QStringLiteral("filler");
    case QAccessible::Notification:
        return QStringLiteral("notification");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// What a screen reader finds under `iface`, depth first, in the order it reads
// the children: a line for each object (role, name, a gauge's value); fillers
// only hold the others. Qt's own widgets are not walked into.
void readInto(QAccessibleInterface *iface, QStringList &lines) {
    const QAccessible::Role role = iface->role();
    if (role != QAccessible::Client) {
        QString line = roleWord(role);
        // The name is added only when it is non-empty, so the fight's unnamed pictures read as a
        // bare "picture" line.
        if (const QString name = iface->text(QAccessible::Name); !name.isEmpty()) line += u' ' + name;
        // Only objects with a value interface get " = value", as in "level ロズのエネルギー = 10" for an
        // energy gauge.
        if (QAccessibleValueInterface *value = iface->valueInterface())
            line += QStringLiteral(" = ") + value->currentValue().toString();
        lines << line;
    }
    // A button or menu bar gives one line and nothing below it. So the title's menu bar reads as
    // just "menu bar", whatever it holds.
    if (role == QAccessible::MenuBar || role == QAccessible::PushButton) return;
    for (int i = 0; i < iface->childCount(); ++i)
        readInto(iface->child(i), lines);
}

// The first line is always the window itself, e.g. "frame ケレヴァン オープニング" or "dialog パターン入力".
QStringList read(QWidget *window) {
    QStringList lines;
    readInto(QAccessible::queryAccessibleInterface(window), lines);
    return lines;
}

QAccessibleInterface *access(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Every event told to assistive technology, as it came.
struct Told {
    // Matched together with object by toldOf to pick one object's events of one kind.
    QAccessible::Event type;
    QString object; // its object name
    QString text;   // the object's name then (its description for a description change)
    QVariant value; // a value change's value
    double at;      // on the virtual clock
};
// Log every test checks. init empties it, and tests clear it again just before the step whose
// events they count.
QList<Told> told;
// Points at the current test's fake platform, and is null between tests, when record stamps events
// at 0.
const FakePlatform *virtualClock = nullptr;

// Update handler installed in initTestCase; Qt calls it for every accessibility event once
// accessibility is active.
void record(QAccessibleEvent *event) {
    Told t{event->type(),
           event->object() ? event->object()->objectName() : QString(),
           {},
           {},
           virtualClock ? virtualClock->now : 0};
    // The text is read when the event arrives, so a later rename does not change what was recorded
    // for this one.
    if (QAccessibleInterface *iface = event->accessibleInterface())
        t.text = iface->text(event->type() == QAccessible::DescriptionChanged ? QAccessible::Description
                                                                              : QAccessible::Name);
    // The cast relies on Qt sending ValueChanged as a QAccessibleValueChangeEvent.
    if (event->type() == QAccessible::ValueChanged)
        t.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    told.append(t);
}

// Keeps the matching events in the order they were told. An object with no object name can only be
// matched by the empty string.
QList<Told> toldOf(const QString &object, QAccessible::Event type) {
    QList<Told> found;
    for (const Told &t : std::as_const(told))
        if (t.object == object && t.type == type) found << t;
    return found;
}


// Turns a form type into a plain function pointer, so a data row can carry which form to load.
template <class F> ui::Form *loadForm() {
    return &ui::form<F>();
}

// Unloads every form these tests open, so each test starts with none of them on screen.
void unloadAll() {
    ui::unload<Demoform>();
    ui::unload<Form1>();
    ui::unload<Form4>();
    ui::unload<Form5>();
    ui::unload<Form6>();
    ui::unload<Form7>();
    // Runs pending deferred deletions now, so widgets scheduled for deletion do not live on into
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends the key straight to w, not through the focus. Both press and release are sent because a
// button clicks on the Space release. Only Space carries text (" ").
void pressKey(QWidget *w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                    key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier,
                      key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(w, &release);
}

} // namespace

using FormLoader = ui::Form *(*)();
// Lets FormLoader be a QTest data column.
Q_DECLARE_METATYPE(FormLoader)

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;

private Q_SLOTS:
    void initTestCase() {
        setUpTestApplication();
        // Installed before accessibility is switched on, so no event is missed.
        QAccessible::installUpdateHandler(record);
        // As a screen reader does: without one, Qt tells no change.
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        // Without an active platform accessibility, the change events the tests count would never
        // reach record.
        QVERIFY(QAccessible::isActive());
    }

    // Each test gets a fresh fake platform with its clock at Start and fresh game state.
    // virtualClock is set before anything can be told, so every event gets a time.
    void init() {
        fake = std::make_unique<FakePlatform>();
        fake->now = Start;
        virtualClock = fake.get();
        ResetState();
        told.clear();
    }

    // virtualClock is cleared before the fake is destroyed, so record never reads a freed
    // platform.
    void cleanup() {
        unloadAll();
        virtualClock = nullptr;
        fake.reset();
    }

    // Expected count of labels a screen reader can reach on each form.
    void everyLabelReadsItsCaptionAndTellsAChange_data() {
        QTest::addColumn<FormLoader>("load");
        QTest::addColumn<int>("labels");
        QTest::newRow("opening demo") << FormLoader(loadForm<Demoform>) << 2;
        QTest::newRow("title") << FormLoader(loadForm<Form7>) << 3;
        QTest::newRow("pattern entry") << FormLoader(loadForm<Form4>) << 3;
        QTest::newRow("announcement") << FormLoader(loadForm<Form5>) << 4;
        QTest::newRow("fight") << FormLoader(loadForm<Form1>) << 5;
        QTest::newRow("ranking") << FormLoader(loadForm<Form6>) << 12;
    }
    void everyLabelReadsItsCaptionAndTellsAChange() {
        QFETCH(FormLoader, load);
        QFETCH(int, labels);
        ui::Form *window = load();
        // The labels a screen reader reaches from the window.
        QList<ui::Label *> reached;
        // Unlike readInto, this walk goes into every child, so a label anywhere in the tree is
        // found.
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
            if (auto *label = qobject_cast<ui::Label *>(iface->object())) reached << label;
            for (int i = 0; i < iface->childCount(); ++i)
                walk(iface->child(i));
        };
        walk(access(window));
        QCOMPARE(reached.size(), labels);
        // Every label the window holds must be reachable, none hidden from the reader.
        QCOMPARE(reached.size(), window->findChildren<ui::Label *>().size());
        for (ui::Label *label : reached) {
            QAccessibleInterface *iface = access(label);
            QCOMPARE(iface->role(), QAccessible::StaticText);
            // The name falls back to the caption only for a label without its own accessible name.
            if (label->accessibleName().isEmpty()) QCOMPARE(iface->text(QAccessible::Name), label->caption());
            QAccessibleTextInterface *text = iface->textInterface();
            QVERIFY(text);
            // The whole caption is readable through the text interface, from offset 0 to its
            // character count.
            QCOMPARE(text->text(0, text->characterCount()), label->caption());

            // Cleared so the counts below hold only this label's events.
            told.clear();
            const QString before = label->caption();
            // The prefix makes the new caption differ from the old one, so a change must be told.
            label->setCaption(QStringLiteral("新しい") + before);
            const QList<Told> named = toldOf(label->objectName(), QAccessible::NameChanged);
            const QList<Told> changed = toldOf(label->objectName(), QAccessible::TextUpdated);
            // A caption change is told exactly once as a text update, with or without a name
            // change.
            QCOMPARE(changed.size(), 1);
            if (label->accessibleName().isEmpty()) {
                QCOMPARE(named.size(), 1);
                QCOMPARE(named[0].text, QStringLiteral("新しい") + before);
            } else {
                QVERIFY(named.isEmpty()); // its name is its own, not the caption
            }
        }
    }

    void labelTextStandsWhereItIsDrawn() {
        // The longest message wraps over several lines of the ranking.
        Stage = 5;
        UpdateRanking();
        ui::Label &message = ui::form<Form6>().label(QStringLiteral("Label4"));
        QAccessibleTextInterface *text = access(&message)->textInterface();
        const QStringList lines = message.wrappedLines();
        QVERIFY(lines.size() > 1);
        // Built in global coordinates because characterRect reports screen positions.
        const QRect box(message.mapToGlobal(QPoint(0, 0)), message.size());
        // The second wrapped line's first character sits at the first line's length. For example,
        // a 20-character first line puts it at offset 20.
        const int secondLine = int(lines[0].size());
        const QRect first = text->characterRect(0), wrapped = text->characterRect(secondLine);
        QVERIFY(box.contains(first));
        QVERIFY(box.contains(wrapped));
        QVERIFY(wrapped.top() >= first.bottom());
        QCOMPARE(wrapped.left(), first.left()); // both start a left-aligned line
        // Round trip from a character's rectangle back to its offset, on both sides of the wrap.
        for (int offset : {0, secondLine - 1, secondLine, secondLine + 1})
            QCOMPARE(text->offsetAtPoint(text->characterRect(offset).center()), offset);
        // The offset one past the last character has no rectangle.
        QVERIFY(text->characterRect(int(message.caption().size())).isNull());
    }

    void titleScreenReadsInOrderWithTheStartButtonFocused() {
        Form7 &title = ui::form<Form7>();
        // Events are processed so the window is shown and the focus has settled before reading.
        title.Show();
        QCoreApplication::processEvents();
        const QStringList expected = {
            "frame ケレヴァン オープニング",
            "menu bar",
            "picture ケレヴァン",
            "label ザルトヴァ",
            "label ノルベイン",
            "label 2002年 ケレヴァン工房 制作",
            "button Ｓｔａｒｔ",
            "button End",
        };
        QCOMPARE(read(&title), expected);
        // The focused child is what a screen reader speaks first.
        QAccessibleInterface *focused = access(&title)->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Ｓｔａｒｔ"));
    }

    void patternEntryTellsThePatternSoFar_data() {
        QTest::addColumn<int>("phase");       // EntryMode: 1 attack, 0 defence
        QTest::addColumn<QString>("presses"); // move digits; c clears
        QTest::addColumn<QString>("pattern"); // as the display and every button read it
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("lastTold"); // announced by the last press
        QTest::addColumn<QString>("confirmed"); // announced by the next window
        // Read in place of a pattern while no move has been entered.
        const QString empty = QStringLiteral("パターンは空っぽです。");
        // An empty attack is confirmed as the single move パイ投げ.
        QTest::newRow("attack, nothing yet") << 1 << "" << empty << "" << "" << "攻撃パターン決定、1手：パイ投げ";
        // Digits index the move buttons in screen order (0 パイ投げ, 1 コーヒーかけ, 2 ひざ蹴り). "10" therefore
        // reads コーヒーかけ then パイ投げ, in the order pressed.
        QTest::newRow("attack, two moves") << 1 << "10"
                                           << "2手：コーヒーかけ、パイ投げ"
                                           << "パイ投げ"
                                           << "パイ投げ、2手目。"
                                           << "攻撃パターン決定、2手：コーヒーかけ、パイ投げ";
        // Clearing empties the pattern but leaves the picture of the last move pressed.
        QTest::newRow("attack, cleared") << 1 << "12c" << empty << "ひざ蹴り" << "パターンを消しました。"
                                         << "攻撃パターン決定、1手：パイ投げ";
        // With a full pattern at 20 moves, 17 presses announce that 3 more may follow.
        QTest::newRow("attack, three short of full")
            << 1 << QString(17, u'1') << "17手：" + QStringList(17, "コーヒーかけ").join("、") << "コーヒーかけ"
            << "コーヒーかけ、17手目。あと3手まで。"
            << "攻撃パターン決定、17手：" + QStringList(17, "コーヒーかけ").join("、");
        QTest::newRow("attack, full")
            << 1 << QString(20, u'2') << "20手、もういっぱい：" + QStringList(20, "ひざ蹴り").join("、")
            << "ひざ蹴り"
            << "ひざ蹴り、20手目。これでいっぱいです。"
            << "攻撃パターン決定、20手：" + QStringList(20, "ひざ蹴り").join("、");
        QTest::newRow("defence, one move") << 0 << "2"
                                           << "1手：キャイーン"
                                           << "キャイーン"
                                           << "キャイーン、1手目。"
                                           << "守備パターン決定、1手：キャイーン";
    }
    // Each row enters one phase's pattern by clicking buttons while EnterPatterns waits, then
    // confirms and checks what was read and told.
    void patternEntryTellsThePatternSoFar() {
        QFETCH(int, phase);
        QFETCH(QString, presses);
        QFETCH(QString, pattern);
        QFETCH(QString, picture);
        QFETCH(QString, lastTold);
        QFETCH(QString, confirmed);
        const QString prompt = phase == 1 ? QStringLiteral("攻撃パターンを入力してください。")
                                          : QStringLiteral("守備パターンを入力してください。");
        QStringList reading;
        QString description;
        QList<Told> whilePressing;
        QString otherPhase;
        // Runs whenever the fake platform reports the program idle during entry.
        fake->onIdle = [&] {
            // While the other phase is open, its description is kept and it is confirmed with
            // Command2, so entry moves on to the phase under test.
            if (EntryMode != phase) {
                otherPhase = access(&ui::form<Form4>())->text(QAccessible::Description);
                ui::form<Form4>().button(QStringLiteral("Command2")).click();
                return;
            }
            // Cleared so that whilePressing holds only the events the presses told.
            told.clear();
            for (QChar c : presses) {
                if (c == u'c')
                    ui::form<Form4>().button(QStringLiteral("Command3")).click();
                else
                    ui::form<Form4>().button(QStringLiteral("Command1"), c.digitValue()).click();
            }
            // Copied before Command2, whose confirmation tells more events.
            whilePressing = told;
            reading = read(&ui::form<Form4>());
            description = access(&ui::form<Form4>())->text(QAccessible::Description);
            ui::form<Form4>().button(QStringLiteral("Command2")).click();
        };
        ui::form<Form4>().Show();
        EnterPatterns();
        // The confirmed pattern is heard first as the next window opens: the
        // defence entry after the attack, the match announcement after the defence.
        ui::form<Form5>().Show();
        const QString heardNext =
            phase == 1 ? otherPhase : access(&ui::form<Form5>())->text(QAccessible::Description);
        ui::unload<Form5>();
        QVERIFY2(heardNext.startsWith(confirmed + u' '), qPrintable(heardNext));
        // The defence entry opens empty, whatever the attack pattern was.
        if (phase == 1)
            QCOMPARE(heardNext, confirmed + QStringLiteral(" 守備パターンを入力してください。 パターン パターンは空っぽです。"));

        const QStringList moves = phase == 1 ? QStringList{"パイ投げ", "コーヒーかけ", "ひざ蹴り"}
                                             : QStringList{"おぼん", "コーヒーカップ", "キャイーン"};
        // Expected reading order: title, prompt, picture, the three move buttons, confirm and
        // cancel, the pattern's caption and its value.
        QStringList expected = {"dialog パターン入力", "label " + prompt,
                                picture.isEmpty() ? "picture" : "picture " + picture};
        for (const QString &move : moves)
            expected << "button " + move;
        expected << "button 決定"
                 << "button キャンセル"
                 << "label パターン"
                 << "label " + pattern;
        // The notification exists only once a press has announced something.
        if (!presses.isEmpty()) expected << "notification " + lastTold;
        QCOMPARE(reading, expected);
        // A screen reader speaks a dialog's description when it opens: the prompt first.
        // (In the defence phase, after the attack pattern just confirmed.)
        const QString opening = phase == 1 ? prompt : QStringLiteral("攻撃パターン決定、1手：パイ投げ ") + prompt;
        QVERIFY2(description.startsWith(opening), qPrintable(description));
        if (presses.isEmpty()) return;
        // Told as it changed: announced after every press, and the display renamed.
        told = whilePressing;
        QCOMPARE(toldOf(QStringLiteral("Label2"), QAccessible::NameChanged).last().text, pattern);
        const QList<Told> announced = toldOf(QStringLiteral("announcement"), QAccessible::ObjectShow);
        // One announcement per press, "c" included.
        QCOMPARE(announced.size(), presses.size());
        QCOMPARE(announced.last().text, lastTold);
        if (!picture.isEmpty())
            QCOMPARE(toldOf(QStringLiteral("Image1"), QAccessible::NameChanged).last().text, picture);
    }

    // resultAt for "lost" is 3 + 9 * 3 + 2 = 32. The first exchange comes at 5 s and nine more
    // three-second turns reach 32. The winning rows end at 33 s.
    void announcementAndFightCanBeFollowed_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("opponentAttack");
        QTest::addColumn<QString>("opponentDefence");
        QTest::addColumn<QString>("firstTurn");
        QTest::addColumn<QString>("result");
        QTest::addColumn<double>("resultAt"); // seconds into the match
        QTest::addColumn<int>("toldCount"); // texts told before the result
        QTest::addColumn<QList<int>>("playerEnergy");
        QTest::addColumn<QList<int>>("opponentEnergy");
        // The player attacks with パイ投げ and defends with おぼん.
        QTest::newRow("lost") << 5 << "1"
                              << "1"
                              << "コーヒー、残り9。パイ、相手残り9。"
                              << "ミカの勝ち。" << 3 + 9 * 3 + 2.0 << 9
                              << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}
                              << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
        QTest::newRow("won") << 4 << "0"
                             << "1"
                             << "パイ、ガード。パイ、相手残り9。"
                             << "ロズの勝ち！" << 3 + 10 * 3.0 << 9 << QList<int>{10}
                             << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        QTest::newRow("final victory")
            << 1 << "0"
            << "1"
            << "パイ、ガード。パイ、相手残り9。"
            << "ロズの勝ち！ ついに正社員！" << 3 + 10 * 3.0 << 9 << QList<int>{10}
            << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    }
    void announcementAndFightCanBeFollowed() {
        QFETCH(int, stage);
        QFETCH(QString, opponentAttack);
        QFETCH(QString, opponentDefence);
        QFETCH(QString, firstTurn);
        QFETCH(QString, result);
        QFETCH(double, resultAt);
        QFETCH(int, toldCount);
        QFETCH(QList<int>, playerEnergy);
        QFETCH(QList<int>, opponentEnergy);
        // Slot 0 is the player and slot stage is the opponent. Both of the player's patterns are
        // "0".
        StaffName[0] = QStringLiteral("ロズ");
        StaffName[stage] = QStringLiteral("ミカ");
        ShopName[stage] = QStringLiteral("渋谷");
        AttackPattern[0] = DefencePattern[0] = QStringLiteral("0");
        AttackPattern[stage] = opponentAttack;
        DefencePattern[stage] = opponentDefence;
        // Stage picks which opponent slot the match uses.
        Stage = Integer(stage);
        QStringList announcement, fight;
        QString dialogText, focused, focusedDescription;
        // Scheduled on the virtual clock: at 1.5 s the announcement is on screen, at 3.5 s the
        // fight is.
        fake->at(Start + 1.5, [&] {
            announcement = read(&ui::form<Form5>());
            dialogText = access(&ui::form<Form5>())->text(QAccessible::Description);
        });
        fake->at(Start + 3.5, [&] {
            fight = read(&ui::form<Form1>());
            if (QAccessibleInterface *f = access(&ui::form<Form1>())->focusChild()) {
                focused = f->text(QAccessible::Name);
                focusedDescription = f->text(QAccessible::Description);
            }
        });
        // Runs the whole match on the virtual clock; the readings above are taken by the scheduled
        // callbacks.
        PlayMatch();

        // Heard in order: one name, VS, the other, the stage.
        const QStringList expectedAnnouncement = {"dialog 試合開始！", "picture",  "picture",
                                                  "label ロズ",        "label VS", "label ミカ",
                                                  "label Stage：渋谷店"};
        QCOMPARE(announcement, expectedAnnouncement);
        QCOMPARE(dialogText, QStringLiteral("ロズ VS ミカ、Stage：渋谷店"));
        const QStringList expectedFight = {"frame ロズ VS ミカ",
                                           "panel 試合の様子",
                                           "picture ロズ",
                                           "picture ミカ",
                                           "label ロズ",
                                           "picture",
                                           "level ロズのエネルギー = 10",
                                           "label Energy",
                                           "label ミカ",
                                           "picture",
                                           "level ミカのエネルギー = 10"};
        QCOMPARE(fight, expectedFight);
        QCOMPARE(focused, QStringLiteral("試合の様子")); // the portraits' frame has the focus
        // ...and says that the match plays itself out, who attacks first.
        QCOMPARE(focusedDescription, QStringLiteral("試合は自動で進みます。毎ターン、先にミカが攻撃し、次にロズが攻撃します。"));

        // Each turn is announced once, as the player's exchange shows, three
        // seconds apart; then the result (with her knock-out, when she wins).
        const QList<Told> exchanges = toldOf(QStringLiteral("announcement"), QAccessible::ObjectShow);
        QCOMPARE(exchanges[0].text, firstTurn);
        // The first two exchanges at 5 s and 8 s fix the three-second spacing.
        QCOMPARE(exchanges[0].at, Start + 5);
        QCOMPARE(exchanges[1].at, Start + 8);
        QCOMPARE(exchanges.last().text, result);
        QCOMPARE(exchanges.last().at, Start + resultAt);
        // The last announcement is the result, so the others number one fewer.
        QCOMPARE(exchanges.size() - 1, toldCount);

        // The energy scales, read as gauges, tell every value they pass.
        QList<int> seen[2];
        // Label1(0) is the player's gauge and Label1(1) the opponent's.
        for (int side : {0, 1})
            for (const Told &t : toldOf(QStringLiteral("Label1(%1)").arg(side), QAccessible::ValueChanged))
                seen[side] << t.value.toInt();
        QCOMPARE(seen[0], playerEnergy);
        QCOMPARE(seen[1], opponentEnergy);
        // The gauge ends on the last value it told.
        QCOMPARE(access(&ui::form<Form1>().scale(0))->valueInterface()->currentValue().toInt(),
                 playerEnergy.last());
        QCOMPARE(access(&ui::form<Form1>().scale(1))->valueInterface()->maximumValue().toInt(), 10);
    }

    // The announcement must leave the window's picture unchanged yet stay visible to assistive
    // technology.
    void anAnnouncementDrawsNothing() {
        Form1 &fight = ui::form<Form1>();
        fight.Show();
        QCoreApplication::processEvents();
        const QImage before = fight.grab().toImage();
        ui::announce(&fight, QStringLiteral("ロズのパイ投げ！ ミカに命中、残り9。"));
        QCoreApplication::processEvents();
        QCOMPARE(fight.grab().toImage(), before);
        QAccessibleInterface *notice = access(fight.findChild<QWidget *>(QStringLiteral("announcement")));
        QVERIFY(notice);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("ロズのパイ投げ！ ミカに命中、残り9。"));
        // Not marked invisible, so a screen reader does not skip it.
        QVERIFY(!notice->state().invisible);
    }

    void rankingReadsInOrder_data() {
        // Row "no win" loses at stage 5; "five wins" ends with stage 0 and tops the table.
        QTest::addColumn<int>("stage"); // where the player lost; 0 after five wins
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("no win") << 5 << "ﾐﾎはランキング外です。"
                                << QStringList{"Vidovud", "Vazov", "Reviv", "Zoze", "Zovadu"}
                                << "おやおや、残念でしたね。これに懲りずにまた挑戦してくださいね。"
                                   "また、あなたが来るのを待っています。";
        QTest::newRow("one win") << 4 << "ﾐﾎは5位になりました。"
                                 << QStringList{"Vidovud", "Vazov", "Reviv", "Zoze", "ﾐﾎ"}
                                 << "おめでとう。ﾐﾎ。見事ベスト５に入る事が出来ましたね。"
                                    "次は、１位、正社員目指してがんばってくださいね。";
        QTest::newRow("five wins") << 0 << "ﾐﾎは1位になりました。"
                                   << QStringList{"ﾐﾎ", "Vidovud", "Vazov", "Reviv", "Zoze"}
                                   << "ﾐﾎ、よくがんばりましたね。これであなたは立派な正社員。"
                                      "これからは店の看板娘としてがんばってね。";
    }
    void rankingReadsInOrder() {
        QFETCH(int, stage);
        QFETCH(QString, place);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        const QStringList ranked = {"Vidovud", "Vazov", "Reviv", "Zoze", "Zovadu"};
        // Ranked staff fill slots 1 to 5 in table order; slot 0 is the player.
        for (int k = 1; k <= 5; ++k)
            StaffName[k] = ranked[k - 1];
        StaffName[0] = QStringLiteral("ﾐﾎ");
        Stage = Integer(stage);
        // Builds and shows the ranking for where the player stopped.
        UpdateRanking();
        QCoreApplication::processEvents();
        QStringList expected = {"dialog ケレヴァン ランキング", "label トヴェク店員ランキング"};
        const QStringList places = {"１", "２", "３", "４", "５"};
        for (int k = 0; k < 5; ++k)
            expected << "label " + places[k] << "label " + names[k];
        expected << "label " + message << "button ＯＫ！";
        Form6 &ranking = ui::form<Form6>();
        QCOMPARE(read(&ranking), expected);
        QAccessibleInterface *focused = access(&ranking)->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("ＯＫ！"));
        // OK says what it does.
        QCOMPARE(focused->text(QAccessible::Description), QStringLiteral("ランキングを保存して、タイトルに戻ります。"));
        // Spoken when it opens: the player's place, then every text in the same order.
        QStringList texts = {place};
        // The description takes every line but the first (the dialog) and the last (the button),
        // without its "label " prefix.
        for (const QString &line : expected.mid(1, expected.size() - 2))
            texts << line.mid(QStringLiteral("label ").size());
        QCOMPARE(access(&ranking)->text(QAccessible::Description), texts.join(u' '));
    }

    void aWholeGameIsPlayedFromTheKeyboardAlone() {
        // The game's ranking file is read back from the current directory, so the test moves into
        // a throwaway directory first.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString previous = QDir::currentPath();
        // previous is restored before any check below can return early from the test.
        QVERIFY(QDir::setCurrent(dir.path()));
        // Start; attack パイ投げ, コーヒーかけ; defence キャイーン; OK; End. Each key
        // goes where the focus is. End takes Return: Space clicks on its release,
        // and the test platform's end then throws through Qt's own key handling,
        // which leaks what its frames hold.
        QList<Qt::Key> keys = {
            Qt::Key_Return, // title
            Qt::Key_Space,  Qt::Key_Tab,   Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab,
            Qt::Key_Space,                                                            // attack
            Qt::Key_Tab,    Qt::Key_Tab,   Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, // defence
            Qt::Key_Space,                                                            // ranking
            Qt::Key_Tab,    Qt::Key_Return};                                          // title: End
        // Holds why the keys could not go on, reported before the other checks.
        QString lostFocus;
        // The name typed when the ranking asks for one.
        fake->inputBoxAnswers.push_back(QStringLiteral("Kei"));
        fake->onPlayerTurn = [&] {
            // No key goes to the opening demo; it is left to play.
            if (showing<Demoform>()) return false;
            QWidget *focus = QApplication::focusWidget();
            // The program is ended when no widget has the focus or every key is used up.
            if (!focus || keys.isEmpty()) {
                lostFocus = focus ? QStringLiteral("no key left") : QStringLiteral("nothing has the focus");
                ui::platform().endProgram();
            }
            pressKey(focus, keys.takeFirst());
            return true;
        };
        // True when the program ran to its end.
        const bool ended = runProgram();
        const QByteArray saved = rankingFileBytes();
        QDir::setCurrent(previous);
        QVERIFY2(lostFocus.isEmpty(), qPrintable(lostFocus));
        QVERIFY(ended);
        QVERIFY(keys.isEmpty());
        // "01" is パイ投げ then コーヒーかけ, entered by Space, Tab, Space.
        QCOMPARE(AttackPattern[0], QStringLiteral("01"));
        QCOMPARE(DefencePattern[0], QStringLiteral("2"));
        // She beat Zovadu and lost to Zoze: fifth place, saved by the ranking's OK.
        QCOMPARE(saved,
                 DefaultRankingFile.left(DefaultRankingFile.indexOf("12\r\n112200")) + "01\r\n2\r\nKei\r\n");
    }
};

// A full application object, since the tests build and grab widgets.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
