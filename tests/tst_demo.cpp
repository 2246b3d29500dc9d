/*
 * Tests the intro window Demoform against a FakePlatform whose virtual clock drives the form's 200
 * ms Timer1. Each tick raises DemoStep, copies a hidden holder image into the figure Image1 and
 * moves it, reveals the next strokes of Line1, and later shows Label1. The 24th tick stops the
 * timer and hides the window. A key with a modifier plays Dummy.wav and sets MusicStopped. Each
 * test builds its own FakePlatform before it touches the form, and cleanup unloads the form so
 * that the next test loads a new one.
 */
#include "fakeplatform.h"
#include "screens/demoform.h"

#include <QtTest>

namespace {

// Moves the virtual clock on by `seconds` while the demo runs; the ticks fall due on the way.
void runFor(FakePlatform &fake, double seconds) {
    // The empty callback at `end` gives the fake clock something due at exactly that moment, so
    // the loop has a place to stop even when no tick lands there.
    const double end = fake.now + seconds;
    fake.at(end, [] {});
    // The 1e-9 slack stops sums such as 0.2 * 5 from asking for one more round once the clock has
    // in fact reached `end`.
    while (fake.now < end - 1e-9)
        fake.processEvents(-1);
}

// Shows a freshly loaded demo; the clock then stands at its load.
Demoform &startDemo() {
    // Show follows the load, so the clock reading taken right after startDemo is the start of the
    // run. The load test calls ui::form alone to see the state before Show.
    Demoform &demo = ui::form<Demoform>();
    demo.Show();
    return demo;
}

// Counts the visible strokes among Line1 indices 1 to 19, the count that the definition test
// asserts.
int segmentsShown(const Demoform &demo) {
    int shown = 0;
    for (int k = 1; k <= 19; ++k)
        shown += demo.line(QStringLiteral("Line1"), k).Visible() ? 1 : 0;
    return shown;
}

// The strokes revealed so far are always the first ones, in order.
bool segmentsShownAreTheFirst(const Demoform &demo, int count) {
    // With count 6, indices 1 to 6 must be visible and 7 to 19 hidden, so a gap or an out-of-order
    // reveal fails.
    for (int k = 1; k <= 19; ++k)
        if (demo.line(QStringLiteral("Line1"), k).Visible() != (k <= count)) return false;
    return true;
}

// Virtual milliseconds from `since` to `until`, free of the clock's rounding noise.
int msBetween(double since, double until) {
    // Rounds to whole milliseconds, so 4.80000001 s compares equal to 4800.
    return qRound((until - since) * 1000);
}

// Keeps the order in which the fake recorded the sounds, so one QStringList comparison checks the
// whole sequence.
QStringList soundNames(const FakePlatform &fake) {
    QStringList names;
    for (const auto &s : fake.sounds)
        names << s.fileName;
    return names;
}

// sendEvent delivers the press and the release before pressKey returns, so the form handles both
// inside the scheduled callback.
void pressKey(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(w, &release);
}

} // namespace

class TestDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }
    // Delivering DeferredDelete events right after the unload lets any pending deletion finish
    // before the next test loads the form again.
    void cleanup() {
        ui::unload<Demoform>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Uses ui::form without Show, so it checks the state the form has right after loading, before
    // any tick.
    void loadHidesTheYearAndTheMarkAndPlacesTheFigure() {
        FakePlatform fake;
        Demoform &demo = ui::form<Demoform>();
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(0));
        QCOMPARE(demo.MusicStopped, TOVEK1::False);
        QVERIFY(!demo.label(QStringLiteral("Label1")).Visible());
        QVERIFY(demo.label(QStringLiteral("Label2")).Visible());
        QCOMPARE(segmentsShown(demo), 0);
        const ui::Image &figure = demo.image(QStringLiteral("Image1"));
        const ui::Image &firstFrame = demo.image(QStringLiteral("Image2"));
        QVERIFY(!firstFrame.picture().isNull());
        QCOMPARE(figure.picture().cacheKey(), firstFrame.picture().cacheKey());
        // Positions are given in twips and converted with ui::toPixels. The figure starts at (120,
        // 800).
        QCOMPARE(figure.pos(), QPoint(ui::toPixels(120), ui::toPixels(800)));
        QCOMPARE(figure.size(), QSize(37, 37));
        QCOMPARE(demo.timer(QStringLiteral("Timer1")).interval(), 200);
        // 1024 x 768 pixels: 7680 - 1882.5 and 5760 - 690 twips.
        QCOMPARE(demo.pos(), QPoint(ui::toPixels(5798), ui::toPixels(5070)));
    }

    // The demo has no title bar, but the taskbar and Alt+Tab show its caption:
    // the game's name, in Japanese like every other window of the Japanese game.
    void captionIsTheGamesNameInJapanese() {
        FakePlatform fake;
        QCOMPARE(ui::form<Demoform>().Caption(), QStringLiteral("ケレヴァン"));
    }

    // Each row gives the state after `ticks` ticks: the figure's position in twips, the holder
    // image whose picture it shows, its size, the number of strokes shown and whether the year is
    // visible. The letters add 2, 4, 3, 4, 4 and 2 strokes, giving the totals 2, 6, 9, 13, 17 and
    // 19.
    void ticksMoveTheFigureAndRevealTheMark_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("segments");
        QTest::addColumn<bool>("year");
        const QSize mascot1(37, 37), mascot2(43, 37), standing(42, 89), posing(58, 88);
        QTest::newRow("4 ticks: nothing moved yet") << 4 << 120 << 800 << "Image2" << mascot1 << 0 << false;
        QTest::newRow("5: first letter, second frame") << 5 << 50 << 800 << "Image3" << mascot2 << 2 << false;
        QTest::newRow("6: second letter, back") << 6 << 120 << 800 << "Image2" << mascot1 << 6 << false;
        QTest::newRow("7: third letter, girl up") << 7 << 120 << 50 << "Image4" << standing << 9 << false;
        QTest::newRow("8: fourth letter, figure down")
            << 8 << 120 << 800 << "Image2" << mascot1 << 13 << false;
        QTest::newRow("9: fifth letter, girl up") << 9 << 120 << 50 << "Image4" << standing << 17 << false;
        QTest::newRow("10: whole mark, posing") << 10 << 140 << 50 << "Image5" << posing << 19 << false;
        QTest::newRow("13: year not yet") << 13 << 140 << 50 << "Image5" << posing << 19 << false;
        QTest::newRow("14: year shown") << 14 << 140 << 50 << "Image5" << posing << 19 << true;
        QTest::newRow("23: last frame") << 23 << 140 << 50 << "Image5" << posing << 19 << true;
    }
    void ticksMoveTheFigureAndRevealTheMark() {
        QFETCH(int, ticks);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QString, holder);
        QFETCH(QSize, size);
        QFETCH(int, segments);
        QFETCH(bool, year);
        FakePlatform fake;
        Demoform &demo = startDemo();
        // 0.2 s per tick, so the row with 5 ticks runs 1.0 s and expects DemoStep 5.
        runFor(fake, 0.2 * ticks);
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(ticks));
        QVERIFY(demo.Visible());

        const ui::Image &figure = demo.image(QStringLiteral("Image1"));
        const ui::Image &source = demo.image(holder);
        QVERIFY(figure.Visible());
        QVERIFY(!source.picture().isNull());
        QCOMPARE(figure.picture().cacheKey(), source.picture().cacheKey());
        QCOMPARE(figure.size(), size); // not stretched: the picture's own size
        QCOMPARE(figure.pos(), QPoint(ui::toPixels(left), ui::toPixels(top)));

        QCOMPARE(segmentsShown(demo), segments);
        QVERIFY(segmentsShownAreTheFirst(demo, segments));
        QCOMPARE(demo.label(QStringLiteral("Label1")).Visible(), year);
        QVERIFY(demo.label(QStringLiteral("Label2")).Visible());
        // Label2 stays visible with an empty caption through every tick.
        QVERIFY(demo.label(QStringLiteral("Label2")).caption().isEmpty());
    }

    // After 23 ticks the window is still up. The 24th tick hides it and sets the interval to 0.
    // Two more seconds, ten tick lengths, leave DemoStep at 24, which shows that no later tick
    // fires.
    void twentyFourthTickStopsTheTimerAndHidesTheWindow() {
        FakePlatform fake;
        Demoform &demo = startDemo();
        runFor(fake, 0.2 * 23);
        QVERIFY(demo.Visible());
        QVERIFY(demo.timer(QStringLiteral("Timer1")).running());
        runFor(fake, 0.2);
        QVERIFY(!demo.Visible());
        QCOMPARE(demo.timer(QStringLiteral("Timer1")).interval(), 0);
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(24));
        runFor(fake, 2.0);
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(24));
    }

    // 24 ticks × 200 ms = 4800 ms. waitWhileVisible returns once the window has hidden itself.
    void flowWaitsFourPointEightSecondsForTheDemo() {
        FakePlatform fake;
        Demoform &demo = startDemo();
        const double shownAt = fake.now;
        ui::waitWhileVisible<Demoform>();
        QCOMPARE(msBetween(shownAt, fake.now), 4800);
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(24));
        // The figure ends posing, with the whole mark and the year in view.
        QCOMPARE(segmentsShown(demo), 19);
        QVERIFY(demo.label(QStringLiteral("Label1")).Visible());
    }

    // The music is due at 400 ms, the second tick, so nothing has played at 0.3 s. The run ends at
    // 4.8 s with exactly one sound played.
    void musicStartsAtTheSecondTick() {
        FakePlatform fake;
        startDemo();
        const double shownAt = fake.now;
        runFor(fake, 0.3);
        QVERIFY(fake.sounds.isEmpty());
        runFor(fake, 4.5);
        QCOMPARE(fake.sounds.size(), 1);
        QCOMPARE(fake.sounds[0].fileName, QStringLiteral("TVDEMO.WAV"));
        QCOMPARE(fake.sounds[0].flags, unsigned(ui::snd::Async));
        QCOMPARE(msBetween(shownAt, fake.sounds[0].at), 400);
    }

    void modifierKeySilencesTheMusic_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier);
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier);
        QTest::newRow("Shift alone, no modifier reported") << int(Qt::Key_Shift) << int(Qt::NoModifier);
        QTest::newRow("Shift+A") << int(Qt::Key_A) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
    }
    // The press at 0.3 s falls between the first tick (200 ms) and the second (400 ms), before the
    // music starts. Dummy.wav is then the only sound played, and the run still takes 4800 ms.
    void modifierKeySilencesTheMusic() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FakePlatform fake;
        Demoform &demo = startDemo();
        const double shownAt = fake.now;
        // Before the music starts: it never does.
        fake.at(shownAt + 0.3, [&] { pressKey(&demo, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        ui::waitWhileVisible<Demoform>();
        QCOMPARE(soundNames(fake), QStringList{QStringLiteral("Dummy.wav")});
        QCOMPARE(fake.sounds[0].flags, unsigned(ui::snd::Async | ui::snd::NoDefault));
        QCOMPARE(demo.MusicStopped, TOVEK1::True);
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(24));
        QCOMPARE(msBetween(shownAt, fake.now), 4800);
    }

    // Ctrl at 1.1 s comes after the music started at 0.4 s. Alt+X at 2.5 s plays Dummy.wav a
    // second time even though MusicStopped is already True.
    void modifierAfterTheMusicStartedStopsItOncePerPress() {
        FakePlatform fake;
        Demoform &demo = startDemo();
        const double shownAt = fake.now;
        fake.at(shownAt + 1.1, [&] { pressKey(&demo, Qt::Key_Control, Qt::ControlModifier); });
        fake.at(shownAt + 2.5, [&] { pressKey(&demo, Qt::Key_X, Qt::AltModifier); });
        ui::waitWhileVisible<Demoform>();
        const QStringList expected{QStringLiteral("TVDEMO.WAV"), QStringLiteral("Dummy.wav"),
                                   QStringLiteral("Dummy.wav")};
        QCOMPARE(soundNames(fake), expected);
        QCOMPARE(msBetween(shownAt, fake.sounds[1].at), 1100);
        QCOMPARE(fake.sounds[1].flags, 3u);
        QCOMPARE(fake.sounds[2].flags, 3u);
        QCOMPARE(demo.MusicStopped, TOVEK1::True);
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(24));
        QCOMPARE(msBetween(shownAt, fake.now), 4800);
    }

    // Plain keys and clicks on the form and on the figure, spread over the run, leave the music as
    // the only sound, MusicStopped False and the run length unchanged.
    void plainKeysAndClicksChangeNothing() {
        FakePlatform fake;
        Demoform &demo = startDemo();
        const double shownAt = fake.now;
        fake.at(shownAt + 0.3, [&] { pressKey(&demo, Qt::Key_A, Qt::NoModifier); });
        fake.at(shownAt + 0.9, [&] { pressKey(&demo, Qt::Key_Return, Qt::NoModifier); });
        fake.at(shownAt + 1.5, [&] { pressKey(&demo, Qt::Key_Escape, Qt::NoModifier); });
        fake.at(shownAt + 2.1, [&] { pressKey(&demo, Qt::Key_Space, Qt::NoModifier); });
        fake.at(shownAt + 2.7, [&] { QTest::mouseClick(&demo, Qt::LeftButton); });
        fake.at(shownAt + 3.3,
                [&] { QTest::mouseClick(&demo.image(QStringLiteral("Image1")), Qt::LeftButton); });
        ui::waitWhileVisible<Demoform>();
        QCOMPARE(soundNames(fake), QStringList{QStringLiteral("TVDEMO.WAV")});
        QCOMPARE(demo.MusicStopped, TOVEK1::False);
        QCOMPARE(demo.DemoStep, TOVEK1::Integer(24));
        QCOMPARE(msBetween(shownAt, fake.now), 4800);
    }

    // The index ranges per letter match the stroke totals in the tick table: 2, 6, 9, 13, 17 and
    // 19.
    void wordMarkLiesInItsAreaInOneColourPerLetter_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("letter 1, cyan") << 1 << 2 << QColor(0x00, 0xFF, 0xFF);
        QTest::newRow("letter 2, green") << 3 << 6 << QColor(0x00, 0xFF, 0x00);
        QTest::newRow("letter 3, white") << 7 << 9 << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("letter 4, red") << 10 << 13 << QColor(0xFF, 0x00, 0x00);
        QTest::newRow("letter 5, magenta") << 14 << 17 << QColor(0xFF, 0x00, 0xFF);
        QTest::newRow("letter 6, yellow") << 18 << 19 << QColor(0xFF, 0xFF, 0x00);
    }
    // Reads the static form definition, with no form loaded and no FakePlatform. Both endpoints of
    // each stroke must lie in the twip rectangle (840,240)-(3600,1200), whose edges count as
    // inside.
    void wordMarkLiesInItsAreaInOneColourPerLetter() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QColor, colour);
        const ui::FormDef def = demoformDefinition();
        const QRect area(QPoint(840, 240), QPoint(3600, 1200));
        for (int k = first; k <= last; ++k) {
            const auto c =
                std::find_if(def.controls.begin(), def.controls.end(), [k](const ui::ControlDef &d) {
                    return d.kind == ui::Kind::Line && d.name == QLatin1String("Line1") && d.index == k;
                });
            // Names the missing index so that a failure points at the stroke.
            QVERIFY2(c != def.controls.end(), qPrintable(QStringLiteral("Line1(%1) missing").arg(k)));
            QVERIFY(area.contains(c->x1, c->y1));
            QVERIFY(area.contains(c->x2, c->y2));
            QVERIFY(c->fore.has_value());
            QCOMPARE(QColor::fromRgb(c->fore->rgb), colour);
        }
        // Exactly 19 Line controls in all, so no stroke exists beyond those checked above.
        const int lines = std::count_if(def.controls.begin(), def.controls.end(),
                                        [](const ui::ControlDef &d) { return d.kind == ui::Kind::Line; });
        QCOMPARE(lines, 19);
    }
};

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
