// The opening music at the player's word: Ctrl+M stops it in any window and
// turns it on again, --no-music starts without it, and the choice is kept.
#include "fakeplatform.h"
#include "fight/form1.h"
#include "game/music.h"
#include "screens/demoform.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "ui/qtplatform.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests that the player's music choice works in every window and across starts. Ctrl+M silences
// the music in each window and turns it back on, other keys leave it alone, an opening started
// with music off never plays its tune, and the command-line words set the choice and keep it. The
// fake platform records each sound request and holds the music flag, so the tests read both back
// from it. The real platform's settings are written under a temporary config folder set before the
// application is set up.
QStringList soundNames(const FakePlatform &fake) {
    QStringList names;
    for (const auto &s : fake.sounds)
        names << s.fileName;
    return names;
}

// Both events are sent straight to the widget with no event loop, so any sound or setting change
// has already happened when this returns.
void pressCtrlM(QWidget *w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_M, Qt::ControlModifier);
    QCoreApplication::sendEvent(w, &release);
}

using WindowOpener = QWidget *(*)();
// Returns the focused control when there is one, so the keys go where the player's typing would
// go; otherwise the form itself.
template <class F> QWidget *openWindow() {
    F &form = ui::form<F>();
    form.Show();
    return form.focusWidget() ? form.focusWidget() : &form;
}

} // namespace

// Registers the function-pointer type so the data table can carry it and QFETCH can read it back.
Q_DECLARE_METATYPE(WindowOpener)

class TestMusic : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

private slots:
    void initTestCase() {
        // The real platform keeps the choice in the player's settings: here, ours.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        setUpTestApplication();
        game::installMusicKey();
    }
    // Unloads every window so the next test builds them afresh and does not find one left showing.
    void cleanup() {
        ui::unload<Demoform>();
        ui::unload<Form7>();
        ui::unload<Form4>();
        ui::unload<Form1>();
        ui::unload<Form6>();
    }

    void ctrlMStopsTheMusicInEveryWindowAndTurnsItOnAgain_data() {
        QTest::addColumn<WindowOpener>("open");
        QTest::newRow("opening") << WindowOpener(openWindow<Demoform>);
        QTest::newRow("title") << WindowOpener(openWindow<Form7>);
        QTest::newRow("pattern entry") << WindowOpener(openWindow<Form4>);
        QTest::newRow("fight") << WindowOpener(openWindow<Form1>);
        QTest::newRow("ranking") << WindowOpener(openWindow<Form6>);
    }
    void ctrlMStopsTheMusicInEveryWindowAndTurnsItOnAgain() {
        QFETCH(WindowOpener, open);
        FakePlatform fake;
        QWidget *where = open();
        // Drops the sounds the window made on showing, so only what Ctrl+M asks for is counted
        // below.
        fake.sounds.clear();
        pressCtrlM(where);
        // Silenced at once, as the opening's own modifier keys do, and kept off.
        QCOMPARE(soundNames(fake), QStringList{QStringLiteral("Dummy.wav")});
        QCOMPARE(fake.sounds[0].flags, unsigned(ui::snd::Async | ui::snd::NoDefault));
        QVERIFY(!fake.musicWanted());
        pressCtrlM(where);
        QVERIFY(fake.musicWanted());
        QCOMPARE(fake.sounds.size(), 1); // nothing to silence on the way back
    }

    void otherKeysLeaveTheMusicAlone() {
        FakePlatform fake;
        QWidget *where = openWindow<Form7>();
        // Three near misses: M alone, Shift+M and Ctrl+N. Only presses are sent, and none of them
        // may make a sound or change the choice.
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_M, Qt::NoModifier},
                                             {Qt::Key_M, Qt::ShiftModifier},
                                             {Qt::Key_N, Qt::ControlModifier}}) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QCoreApplication::sendEvent(where, &press);
        }
        QVERIFY(fake.sounds.isEmpty());
        QVERIFY(fake.musicWanted());
    }

    void anOpeningWithoutMusicPlaysNone() {
        FakePlatform fake;
        // Music is switched off before the opening is shown, and showAndWait runs it to its end.
        fake.setMusicWanted(false);
        ui::showAndWait<Demoform>();
        QVERIFY2(!soundNames(fake).contains(QStringLiteral("TVDEMO.WAV")), qPrintable(soundNames(fake).join(u' ')));
    }

    void theChoiceIsKeptBetweenStarts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("music");
        QTest::newRow("no word") << QStringList{"kelevan"} << true;
        QTest::newRow("--no-music") << QStringList{"kelevan", "--no-music"} << false;
        QTest::newRow("--music after --no-music") << QStringList{"kelevan", "--no-music", "--music"} << true;
        QTest::newRow("with --double") << QStringList{"kelevan", "--double", "--no-music"} << false;
    }
    void theChoiceIsKeptBetweenStarts() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, music);
        // The real platform, as a start reads it: the earlier start's choice
        // stands unless this one says otherwise.
        ui::platform().setMusicWanted(true);
        // The words are read in order, so the last one wins: "--no-music --music" ends with music
        // on, and "--double" does not change the result.
        game::takeMusicArguments(arguments);
        QCOMPARE(ui::platform().musicWanted(), music);
        // A fresh platform reads back the saved setting, which is how a later start sees the
        // choice.
        QCOMPARE(ui::QtPlatform().musicWanted(), music); // a later start
        QVERIFY(QFile::exists(config_.filePath(QStringLiteral("kelevan/kelevan.conf"))));
        // A start with no word keeps the stored choice: after the "--no-music" row, the music
        // stays off.
        game::takeMusicArguments({QStringLiteral("kelevan")});
        QCOMPARE(ui::QtPlatform().musicWanted(), music);
    }
};

QTEST_MAIN(TestMusic)
#include "tst_music.moc"
