/*
 * Qt Test cases that check how windows built from a FormDef behave once loaded: control sizes and
 * positions, drawing, unloading, closing, focus, keys, timers and fonts. Each test stores a
 * definition in SampleForm::definition, and then form<SampleForm>() builds and loads the window
 * from it on first access. unload<T>() removes the window from the loaded set at once, but the
 * widget is only deleted when flushUnloads() delivers the deferred deletes, so cleanup() runs both
 * after every test. Positions are given in twips and measured in pixels, at 15 twips a pixel: 1500
 * twips come out as 100 pixels.
 */
#include "fakeplatform.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/pictureholders.h"
#include "ui/controls.h"
#include "ui/form.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace ui;

namespace {

// A window whose definition the test sets before loading it; records what its
// handlers are told.
class SampleForm : public Form {
public:
    // Static because the Form base constructor takes the definition, so each test must assign it
    // before its first form<SampleForm>() call; later edits do not reach a window that is already
    // loaded.
    static inline FormDef definition;
    // Counts Form_Load calls across every instance; a test that checks it resets it to 0 first,
    // since earlier tests also load SampleForm.
    static inline int loads = 0;

    // Every new instance copies whatever definition is stored at that moment.
    SampleForm() : Form(definition) {}

    // One entry per Form_QueryUnload call, in order, so a test can check both who asked to close
    // and how often.
    QList<std::int16_t> unloadModes;
    // When set, the QueryUnload handler vetoes the unload; cleanup() clears it so it can always
    // unload the window.
    bool cancelUnload = false;
    QList<std::pair<int, int>> keysDown; // key code, Shift/Ctrl/Alt state

protected:
    // Counts loads, so a test can tell that reloading after an unload runs Form_Load again.
    void Form_Load() override { ++loads; }
    // Records the mode before it decides, so even a vetoed close leaves one entry.
    void Form_QueryUnload(std::int16_t &Cancel, std::int16_t UnloadMode) override {
        unloadModes << UnloadMode;
        if (cancelUnload) Cancel = 1;
    }
    // Shift holds the modifier bit mask checked in keyDownCarriesShiftCtrlAltState: 1 Shift, 2
    // Ctrl, 4 Alt.
    void Form_KeyDown(int KeyCode, int Shift) override { keysDown.append({KeyCode, Shift}); }
};

// Builds a fixed-border white window holding the given controls; the default client size of 4500
// by 3000 twips is 300 by 200 pixels.
FormDef window(std::vector<ControlDef> controls, int width = 4500, int height = 3000) {
    return {.name = QStringLiteral("Sample"),
            .caption = QStringLiteral("Sample"),
            .border = Border::FixedSingle,
            .minButton = false,
            .maxButton = false,
            .back = rgb(255, 255, 255),
            .clientWidth = width,
            .clientHeight = height,
            .controls = std::move(controls)};
}

// Builds a single-colour picture in the 32-bit RGB format; tests convert it when they need another
// format.
QImage solid(QSize size, QColor colour) {
    QImage p(size, QImage::Format_RGB32);
    p.fill(colour);
    return p;
}

// Deletes windows unloaded so far, as the game's next event processing does.
void flushUnloads() {
    // Only deferred deletes are delivered, so no other queued events (timers, paints) run as a
    // side effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Used to prove that reading a holder's picture loads its window without showing it.
bool anyWindowVisible() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); });
}

} // namespace

// Each slot builds its own SampleForm definition; the per-row data functions feed the matching
// test once per row.
class TestScreenModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Prepares the shared application for the tests.
    void initTestCase() { setUpTestApplication(); }

    // Runs after every test function and data row, so the next test builds a fresh SampleForm from
    // its own definition.
    void cleanup() {
        // The veto is cleared first, or a test that set cancelUnload would keep the window loaded
        // past cleanup.
        if (isLoaded<SampleForm>()) {
            form<SampleForm>().cancelUnload = false;
            unload<SampleForm>();
        }
        // Without this, windows unloaded during the test stay alive until later event processing
        // and could show up in checks such as anyWindowVisible().
        flushUnloads();
    }

    // An unstretched image takes the picture's pixel size times 15 as its twip size, whatever box
    // the definition gives; a stretched one keeps the box.
    void imageTakesThePictureSizeUnlessStretched_data() {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("fromDefinition");
        QTest::addColumn<QSize>("box");     // twips
        QTest::addColumn<QSize>("picture"); // pixels
        QTest::addColumn<QSize>("result");  // twips
        // 118 by 185 pixels times 15 is 1770 by 2775 twips, the box's own size, so nothing
        // changes.
        QTest::newRow("fight picture keeps the portrait box")
            << false << false << QSize(1770, 2775) << QSize(118, 185) << QSize(1770, 2775);
        // 100 by 100 pixels becomes 1500 by 1500 twips, smaller than the box.
        QTest::newRow("heart shrinks the portrait box")
            << false << false << QSize(1770, 2775) << QSize(100, 100) << QSize(1500, 1500);
        // 58 by 88 pixels becomes 870 by 1320 twips, larger than the 612 by 972 box.
        QTest::newRow("demo figure grows a smaller box")
            << false << false << QSize(612, 972) << QSize(58, 88) << QSize(870, 1320);
        // The picture is given in the definition, so the size is applied while building: 350 by 82
        // pixels is 5250 by 1230 twips.
        QTest::newRow("picture of the definition sizes the image when built")
            << false << true << QSize(5250, 600) << QSize(350, 82) << QSize(5250, 1230);
        QTest::newRow("stretched image keeps its box")
            << true << false << QSize(615, 915) << QSize(118, 185) << QSize(615, 915);
        QTest::newRow("stretched image keeps its box from the definition")
            << true << true << QSize(1905, 1860) << QSize(100, 100) << QSize(1905, 1860);
    }
    // Covers both ways a picture arrives, through the definition or through setPicture afterwards,
    // and checks that resizing never moves the image.
    void imageTakesThePictureSizeUnlessStretched() {
        QFETCH(bool, stretch);
        QFETCH(bool, fromDefinition);
        QFETCH(QSize, box);
        QFETCH(QSize, picture);
        QFETCH(QSize, result);
        // The picture is written as a file because a definition names its picture by path; the
        // temporary folder is removed when the test ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("picture.bmp"));
        QVERIFY(solid(picture, Qt::red).save(file));
        SampleForm::definition = window({{.kind = Kind::Image,
                                          .name = QStringLiteral("Image1"),
                                          .left = 120,
                                          .top = 240,
                                          .width = box.width(),
                                          .height = box.height(),
                                          .picture = fromDefinition ? file : QString(),
                                          .stretch = stretch}});
        Image &image = form<SampleForm>().image(QStringLiteral("Image1"));
        // Only done when the definition has no picture, so each row tests exactly one route.
        if (!fromDefinition) image.setPicture(QImage(file));
        QCOMPARE(QSize(image.Width(), image.Height()), result);
        // 120 and 240 twips are the definition's position; resizing keeps the top-left corner.
        QCOMPARE(QPoint(image.Left(), image.Top()), QPoint(120, 240));
    }

    // Rows cover both the display format and an indexed 8-bit format, so scaled drawing must cope
    // with each.
    void stretchedPictureIsDrawnScaledToTheBox_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("the display's format") << QImage::Format_RGB32;
        QTest::newRow("8-bit, as the fight pictures are decoded") << QImage::Format_Indexed8;
    }
    // A 118 by 185 pixel picture is drawn into a 615 by 915 twip box, which is 41 by 61 pixels,
    // about 0.35 of the picture on each axis.
    void stretchedPictureIsDrawnScaledToTheBox() {
        QFETCH(QImage::Format, format);
        SampleForm::definition = window({{.kind = Kind::Image,
                                          .name = QStringLiteral("Image1"),
                                          .width = 615,
                                          .height = 915,
                                          .stretch = true}});
        Image &image = form<SampleForm>().image(QStringLiteral("Image1"));
        // Red left half, blue right half of a fight-sized picture.
        QImage picture = solid({118, 185}, Qt::blue);
        // Fills columns 0 to 58 red; the blue starts at column 59.
        QPainter(&picture).fillRect(0, 0, 59, 185, Qt::red);
        image.setPicture(picture.convertToFormat(format));
        // grab() renders the image widget alone, so the result has exactly the box's pixel size.
        const QImage drawn = image.grab().toImage();
        QCOMPARE(drawn.size(), QSize(41, 61));
        // Drawn column 18 samples the picture near column 53 (18.5 × 118 / 41), inside the red
        // half.
        QCOMPARE(drawn.pixelColor(18, 30), QColor(Qt::red));
        // Drawn column 22 samples near column 65, past the edge at 59, so blue.
        QCOMPARE(drawn.pixelColor(22, 30), QColor(Qt::blue));
        // The bottom-right pixel shows the picture's far corner, so the scaling fills the box
        // without leaving an unpainted margin.
        QCOMPARE(drawn.pixelColor(40, 60), QColor(Qt::blue));

        // Once drawn, a new picture replaces the old one on the screen.
        image.setPicture(solid({118, 185}, Qt::green).convertToFormat(format));
        // Guards against a scaled copy of the previous picture being reused after setPicture.
        QCOMPARE(image.grab().toImage().pixelColor(18, 30), QColor(Qt::green));
    }

    // Changes made while loaded (captions, position, enabled state, picture) must all disappear: a
    // reload starts again from the definition.
    void unloadDiscardsRunTimeChanges() {
        SampleForm::definition = window({
            {.kind = Kind::Label,
             .name = QStringLiteral("Label3"),
             .index = 0,
             .width = 1455,
             .height = 255,
             .caption = QStringLiteral("Label3")},
            {.kind = Kind::Button,
             .name = QStringLiteral("Command1"),
             .top = 600,
             .width = 1500,
             .height = 375,
             .caption = QStringLiteral("Command1")},
            {.kind = Kind::Image, .name = QStringLiteral("Image1"), .top = 1200, .width = 600, .height = 600},
        });
        // Reset so the count below counts only this test's two loads.
        SampleForm::loads = 0;
        auto *first = &form<SampleForm>();
        // The new captions include non-Latin text, so string handling is exercised as well.
        first->setCaption(QStringLiteral("Roz VS Zovadu"));
        first->label(QStringLiteral("Label3"), 0).setCaption(QStringLiteral("Roz"));
        first->label(QStringLiteral("Label3"), 0).setLeft(900);
        first->button(QStringLiteral("Command1")).setCaption(QStringLiteral("パイ投げ"));
        first->button(QStringLiteral("Command1")).setEnabled(false);
        first->image(QStringLiteral("Image1")).setPicture(solid({20, 20}, Qt::red));
        // Shown so the test can check that unloading also hides it.
        first->Show();

        unload<SampleForm>();
        QVERIFY(!isLoaded<SampleForm>());
        // The old pointer is still usable here because deletion is deferred until flushUnloads()
        // below; checking after the flush would read a deleted widget.
        QVERIFY(!first->isVisible());
        flushUnloads();

        // A new instance, since the old one is unloaded and deleted; Form_Load runs again, raising
        // the count to 2.
        SampleForm &again = form<SampleForm>();
        QCOMPARE(SampleForm::loads, 2);
        // Loading alone never shows a window; the earlier Show() does not carry over.
        QVERIFY(!again.Visible());
        QCOMPARE(again.Caption(), QStringLiteral("Sample"));
        QCOMPARE(again.label(QStringLiteral("Label3"), 0).caption(), QStringLiteral("Label3"));
        QCOMPARE(again.label(QStringLiteral("Label3"), 0).Left(), 0);
        QCOMPARE(again.button(QStringLiteral("Command1")).caption(), QStringLiteral("Command1"));
        QVERIFY(again.button(QStringLiteral("Command1")).isEnabled());
        QVERIFY(again.image(QStringLiteral("Image1")).picture().isNull());
        // The picture set at run time resized the image to 20 pixels (300 twips); after reloading,
        // the definition's 600 twips apply again.
        QCOMPARE(again.image(QStringLiteral("Image1")).Width(), 600);
    }

    // Element numbers index the Image1 control array on Form2 for the regular set and on Form3 for
    // the final set; final element 0 has no picture.
    void readingAHolderPictureLoadsItWithoutShowing_data() {
        QTest::addColumn<bool>("finalSet");
        QTest::addColumn<int>("element");
        QTest::addColumn<QSize>("size");
        QTest::newRow("regular set, attack with the pie") << false << 3 << QSize(118, 185);
        QTest::newRow("regular set, opponent is hit") << false << 18 << QSize(118, 185);
        QTest::newRow("final-stage set, the player's last win") << true << 1 << QSize(118, 185);
        QTest::newRow("final-stage placeholder has no picture") << true << 0 << QSize(0, 0);
    }
    // regularPicture and finalPicture must load only the window that holds the picture, and must
    // not show it.
    void readingAHolderPictureLoadsItWithoutShowing() {
        QFETCH(bool, finalSet);
        QFETCH(int, element);
        QFETCH(QSize, size);
        // Both holders are unloaded and deleted first, so the call under test is what loads its
        // window.
        unload<Form2>();
        unload<Form3>();
        flushUnloads();

        const QImage picture = finalSet ? finalPicture(element) : regularPicture(element);
        // Only the holder of the requested set is loaded; the other one stays unloaded.
        QVERIFY(finalSet ? isLoaded<Form3>() : isLoaded<Form2>());
        QVERIFY(!(finalSet ? isLoaded<Form2>() : isLoaded<Form3>()));
        QVERIFY(!anyWindowVisible());
        QCOMPARE(picture.size(), size);
        // Kept as decoded, 8 bits a pixel: the display's format would take four times the memory.
        if (!picture.isNull()) QCOMPARE(picture.format(), QImage::Format_Indexed8);
        const QImage again = finalSet ? form<Form3>().image(QStringLiteral("Image1"), element).picture()
                                      : form<Form2>().image(QStringLiteral("Image1"), element).picture();
        // An equal cacheKey means the helper returned the image held by the control, not a
        // separate copy.
        QCOMPARE(again.cacheKey(), picture.cacheKey());
    }

    // The mode given to QueryUnload says who closes the window: FormCode when the program unloads
    // it, FormControlMenu for the close box and for the window manager.
    void closeRequestIsToldWhoCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stays");
        // The last column says whether the window is still loaded and visible afterwards.
        QTest::newRow("the program unloads") << "unload" << false << int(FormCode) << false;
        QTest::newRow("the user's close box") << "widget" << false << int(FormControlMenu) << false;
        QTest::newRow("the window manager") << "window" << false << int(FormControlMenu) << false;
        QTest::newRow("handler keeps the window") << "widget" << true << int(FormControlMenu) << true;
    }
    // The "widget" route calls QWidget::close, and the "window" route closes the native window as
    // the window manager would.
    void closeRequestIsToldWhoCloses() {
        QFETCH(QString, how);
        QFETCH(bool, cancel);
        QFETCH(int, mode);
        QFETCH(bool, stays);
        SampleForm::definition = window({});
        // The close box is enabled, so user closes reach QueryUnload instead of being refused
        // before it runs.
        SampleForm::definition.closeBox = true;
        SampleForm &f = form<SampleForm>();
        f.cancelUnload = cancel;
        f.Show();
        // Waiting until the window is exposed ensures that windowHandle() exists and that the
        // close goes through the real window.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (how == QLatin1String("unload"))
            unload<SampleForm>();
        else if (how == QLatin1String("widget"))
            f.close();
        else
            f.windowHandle()->close();
        // Exactly one QueryUnload call: a close must not ask twice, for example once from the
        // close event and again from the unload it triggers.
        QCOMPARE(f.unloadModes, QList<std::int16_t>{std::int16_t(mode)});
        QCOMPARE(isLoaded<SampleForm>(), stays);
        // A vetoed close leaves the window both loaded and visible; an accepted one hides it
        // straight away.
        QCOMPARE(f.isVisible(), stays);
    }

    // Without a close box, every user-side route to closing is refused before QueryUnload is
    // called.
    void windowWithoutCloseBoxIgnoresUserCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("QWidget::close from outside") << "widget";
        QTest::newRow("window manager (Alt+F4)") << "window";
        QTest::newRow("close event") << "event";
    }
    // The window must stay loaded and visible, and the handler must never be asked.
    void windowWithoutCloseBoxIgnoresUserCloses() {
        QFETCH(QString, how);
        SampleForm::definition = window({});
        SampleForm::definition.closeBox = false;
        SampleForm &f = form<SampleForm>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (how == QLatin1String("widget")) {
            // close() returns false when the close event was ignored.
            QVERIFY(!f.close());
        } else if (how == QLatin1String("window")) {
            QVERIFY(!f.windowHandle()->close());
        } else {
            QCloseEvent event;
            QApplication::sendEvent(&f, &event);
            // The widget must ignore the event itself, not just skip the unload.
            QVERIFY(!event.isAccepted());
        }
        // Any follow-up posted by the refused close gets processed, and deletes flushed, before
        // the window is checked.
        QCoreApplication::processEvents();
        flushUnloads();
        QVERIFY(isLoaded<SampleForm>());
        QVERIFY(f.Visible());
        QVERIFY(f.unloadModes.isEmpty());

        // The game itself still closes it.
        unload<SampleForm>();
        // A program unload still goes through QueryUnload with FormCode even without a close box.
        QCOMPARE(f.unloadModes, QList<std::int16_t>{FormCode});
        QVERIFY(!isLoaded<SampleForm>());
    }

    // Each caption is wider than the label, and none has spaces where a line could break, so
    // wrapping has to fall between characters.
    void labelWrapsBetweenCharactersAndKeepsItsBox_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("border");
        QTest::newRow("move chain without spaces")
            << QStringLiteral("コーヒーかけ→パイ投げ→コーヒーかけ→パイ投げ→……") << true;
        QTest::newRow("verdict message with the name")
            << QStringLiteral("おめでとう。Roz。見事ベスト５に入る事が出来ましたね。次は、１位、"
                              "正社員目指してがんばってくださいね。")
            << false;
        // One long Latin word, which word-based wrapping would leave on a single overflowing line.
        QTest::newRow("one long Latin word")
            << QStringLiteral("Rozalindavidovudzovadurevivvazovzoze") << false;
    }
    // A 1200 by 495 twip label is 80 by 33 pixels; wrapped lines must fit the inner width, and the
    // box keeps its size even when the text is taller.
    void labelWrapsBetweenCharactersAndKeepsItsBox() {
        QFETCH(QString, caption);
        QFETCH(bool, border);
        SampleForm::definition = window({{.kind = Kind::Label,
                                          .name = QStringLiteral("Label2"),
                                          .width = 1200,
                                          .height = 495,
                                          .border = border}});
        Label &label = form<SampleForm>().label(QStringLiteral("Label2"));
        label.setCaption(caption);
        // wrappedLines() shows how the caption is split, so breaks can be checked without looking
        // at pixels.
        const QStringList lines = label.wrappedLines();
        QVERIFY2(lines.size() > 1, qPrintable(lines.join(u'|')));
        // Joining the lines gives back the caption, so wrapping drops or adds no characters.
        QCOMPARE(lines.join(QString()), caption);
        // A border takes one pixel on each side, leaving 78 of the 80 pixels for text.
        const int inside = 80 - (border ? 2 : 0);
        const QFontMetrics metrics(label.font());
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= inside, qPrintable(line));
        // What falls below the box is cut off; the label does not grow.
        QVERIFY(lines.size() * metrics.lineSpacing() > 33);
        QCOMPARE(QSize(label.Width(), label.Height()), QSize(1200, 495));
        QCOMPARE(label.grab().size(), QSize(80, 33));
    }

    // The label is listed before the image, so it is drawn over it; transparency decides what
    // shows around its text.
    void labelsOverAnImage_data() {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QColor>("seen");
        QTest::newRow("transparent label shows the image around its text") << true << QColor(Qt::red);
        QTest::newRow("opaque label covers the image") << false << QColor(0, 128, 0);
    }
    // The label's back is green and its text blue; the stretched image under it is red.
    void labelsOverAnImage() {
        QFETCH(bool, transparent);
        QFETCH(QColor, seen);
        SampleForm::definition = window({
            {.kind = Kind::Label,
             .name = QStringLiteral("Label1"),
             .left = 150,
             .top = 150,
             .width = 1500,
             .height = 600,
             .caption = QStringLiteral("０１２"),
             .back = rgb(0, 128, 0),
             .fore = rgb(0, 0, 255),
             .transparent = transparent,
             .font = FontDef{.face = QStringLiteral("ＭＳ ゴシック"), .points = 15, .bold = true}},
            {.kind = Kind::Image,
             .name = QStringLiteral("Image1"),
             .width = 1800,
             .height = 900,
             .stretch = true},
        });
        SampleForm &f = form<SampleForm>();
        f.image(QStringLiteral("Image1")).setPicture(solid({10, 10}, Qt::red));
        // The whole window is grabbed, so what is seen is the layering of its controls.
        const QImage shot = f.grab().toImage();
        // The label's box is (10, 10) to (109, 49); its text stands at the top left.
        QCOMPARE(shot.pixelColor(105, 45), seen);
        // Counts blue pixels in the top-left part where the short caption is drawn, so the test
        // also proves that the text is drawn in both cases.
        int textPixels = 0;
        for (int x = 10; x < 70; ++x)
            for (int y = 10; y < 35; ++y)
                textPixels += shot.pixelColor(x, y) == QColor(Qt::blue);
        QVERIFY(textPixels > 20);
    }

    // Controls listed earlier in the definition are drawn over later ones; lines are included, and
    // they share one name with different indexes.
    void firstListedIsDrawnInFront() {
        SampleForm::definition = window({
            {.kind = Kind::Line,
             .name = QStringLiteral("Line1"),
             .index = 2,
             .x1 = 0,
             .y1 = 750,
             .x2 = 1500,
             .y2 = 750,
             .fore = rgb(255, 0, 0)},
            {.kind = Kind::Line,
             .name = QStringLiteral("Line1"),
             .index = 1,
             .x1 = 750,
             .y1 = 0,
             .x2 = 750,
             .y2 = 1500,
             .fore = rgb(255, 255, 0)},
            {.kind = Kind::Label,
             .name = QStringLiteral("Label1"),
             .width = 600,
             .height = 600,
             .back = rgb(0, 128, 0)},
            {.kind = Kind::Label,
             .name = QStringLiteral("Label2"),
             .left = 300,
             .top = 300,
             .width = 600,
             .height = 600,
             .back = rgb(0, 0, 255)},
        });
        // Label1 covers 0 to 39 pixels and Label2 covers 20 to 59; both segments lie at 50 pixels
        // (750 twips) and reach 100.
        const QImage shot = form<SampleForm>().grab().toImage();
        // Inside both labels, the green of Label1, listed first, is on top.
        QCOMPARE(shot.pixelColor(30, 30), QColor(0, 128, 0)); // overlap of the two labels
        // Only Label2 covers this point.
        QCOMPARE(shot.pixelColor(55, 55), QColor(0, 0, 255));
        // Index 2, the red horizontal, is listed before the yellow vertical index 1, so red wins
        // at the crossing; list order counts, not index.
        QCOMPARE(shot.pixelColor(50, 50), QColor(255, 0, 0)); // segments cross in front of the labels
        // Below the crossing, only the vertical segment.
        QCOMPARE(shot.pixelColor(50, 80), QColor(255, 255, 0));
        // Right of the crossing, only the horizontal segment.
        QCOMPARE(shot.pixelColor(80, 50), QColor(255, 0, 0));
        // One pixel wide.
        QCOMPARE(shot.pixelColor(49, 80), QColor(255, 255, 255));
        // Pixels either side of each segment stay the window's white, so a line is one pixel wide
        // at 1:1 scale.
        QCOMPARE(shot.pixelColor(51, 80), QColor(255, 255, 255));
        QCOMPARE(shot.pixelColor(80, 49), QColor(255, 255, 255));
        QCOMPARE(shot.pixelColor(80, 51), QColor(255, 255, 255));
    }

    // An image placed in a picture box is positioned relative to the inside of the box's one-pixel
    // border and is clipped to the box.
    void pictureBoxHoldsItsChildrenInsideItsBorder() {
        SampleForm::definition = window({
            {.kind = Kind::PictureBox,
             .name = QStringLiteral("Picture1"),
             .left = 150,
             .top = 150,
             .width = 1500,
             .height = 1500,
             .back = rgb(208, 208, 208),
             .tabIndex = 0},
            {.kind = Kind::Image,
             .name = QStringLiteral("Image1"),
             .container = QStringLiteral("Picture1"),
             .left = 750,
             .top = 750,
             .width = 1500,
             .height = 1500,
             .stretch = true},
        });
        // The picture box lies at 10 to 109 pixels; the image starts 750 twips, or 50 pixels, into
        // it and is 100 pixels big, so it runs past the box's edge.
        SampleForm &f = form<SampleForm>();
        f.image(QStringLiteral("Image1")).setPicture(solid({10, 10}, Qt::red));
        const QImage shot = f.grab().toImage();
        // Box (10, 10)-(109, 109) with a one-pixel border; the image starts 50 pixels inside it.
        QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(60, 60), QColor(208, 208, 208));
        // 10 for the box, 1 for the border and 50 for the offset: the image starts at 61, so
        // position is counted from inside the border.
        QCOMPARE(shot.pixelColor(61, 61), QColor(Qt::red));
        // The image is clipped inside the border, so the last red pixel is at 108.
        QCOMPARE(shot.pixelColor(108, 108), QColor(Qt::red));
        // The border is still drawn over the part of the image that runs past the box.
        QCOMPARE(shot.pixelColor(109, 109), QColor(Qt::black));
        // Outside the box the window's white shows, so the overflowing image is not drawn beyond
        // it.
        QCOMPARE(shot.pixelColor(112, 112), QColor(Qt::white));
    }

    // The same check runs for each kind of control that can have a border.
    void bordersAreBlackWhateverTheWindowsForeground_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("label") << int(Kind::Label);
        QTest::newRow("image") << int(Kind::Image);
        QTest::newRow("picture box") << int(Kind::PictureBox);
    }
    void bordersAreBlackWhateverTheWindowsForeground() {
        QFETCH(int, kind);
        // White on white, like the fight window: a border in the window's
        // foreground colour would vanish.
        SampleForm::definition = window({{.kind = Kind(kind),
                                          .name = QStringLiteral("Framed"),
                                          .left = 150,
                                          .top = 150,
                                          .width = 1500,
                                          .height = 1500,
                                          .back = rgb(255, 255, 255),
                                          .border = true}});
        // Set after window() but before the form is built, so it does take effect: a white
        // foreground on a white back.
        SampleForm::definition.fore = rgb(255, 255, 255);
        const QImage shot = form<SampleForm>().grab().toImage();
        // (10, 10) is the top-left corner and (109, 60) the right edge of the 100-pixel box, both
        // on the border.
        QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(109, 60), QColor(Qt::black));
        // The middle keeps the control's white back, so only the edge is black.
        QCOMPARE(shot.pixelColor(60, 60), QColor(Qt::white));
    }

    // Draws into a pixmap at one and at two device pixels per logical pixel.
    void linesScaleWithTheDisplay_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("normal size") << qreal(1);
        QTest::newRow("double size") << qreal(2);
    }
    // A line one logical pixel wide must cover as many device pixels as the scale factor, not stay
    // one device pixel thin.
    void linesScaleWithTheDisplay() {
        QFETCH(qreal, scale);
        // A horizontal and a vertical stroke, as in the opening's lettering.
        SampleForm::definition = window({
            {.kind = Kind::Line,
             .name = QStringLiteral("Line1"),
             .index = 1,
             .x1 = 150,
             .y1 = 300,
             .x2 = 1500,
             .y2 = 300,
             .fore = rgb(0, 0, 255)},
            {.kind = Kind::Line,
             .name = QStringLiteral("Line1"),
             .index = 2,
             .x1 = 1800,
             .y1 = 150,
             .x2 = 1800,
             .y2 = 1500,
             .fore = rgb(0, 0, 255)},
        });
        SampleForm &f = form<SampleForm>();
        // The pixmap is scaled up by the factor, and its device pixel ratio lets render() draw at
        // logical coordinates.
        QPixmap shot(f.size() * scale);
        shot.setDevicePixelRatio(scale);
        shot.fill(Qt::white);
        f.render(&shot);
        const QImage image = shot.toImage();
        const auto blue = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::blue); };
        // Rows of the horizontal stroke at x = 50 px and columns of the vertical one at y = 50 px.
        int thickness = 0, width = 0;
        // Column 50 crosses only the horizontal stroke, which runs from 10 to 100 pixels at a
        // height of 20, so the count is the stroke's thickness.
        for (int y = 0; y < image.height(); ++y)
            thickness += blue(int(50 * scale), y);
        // Row 50 crosses only the vertical stroke at x = 120 pixels (1800 twips), so the count is
        // its width.
        for (int x = 0; x < image.width(); ++x)
            width += blue(x, int(50 * scale));
        QCOMPARE(thickness, int(scale));
        QCOMPARE(width, int(scale));
        // The points at (50, 20) and (120, 50) confirm that each stroke sits where its twip
        // coordinates put it, scaled.
        QVERIFY(blue(int(50 * scale), int(20 * scale)));
        QVERIFY(blue(int(120 * scale), int(50 * scale)));
    }

    // Focus starts at the focusable control with the lowest tab index and Tab follows the indexes
    // upward, wrapping around; the label at index 0 can never take focus, so Command3 at index 1
    // does.
    void lowestTabIndexGetsTheFocusAndTabFollowsTheOrder() {
        SampleForm::definition = window({
            {.kind = Kind::Label,
             .name = QStringLiteral("Label1"),
             .width = 900,
             .height = 255,
             .tabIndex = 0},
            {.kind = Kind::Button,
             .name = QStringLiteral("Command2"),
             .top = 300,
             .width = 900,
             .height = 375,
             .tabIndex = 4},
            {.kind = Kind::PictureBox,
             .name = QStringLiteral("Picture1"),
             .top = 750,
             .width = 900,
             .height = 600,
             .tabIndex = 2},
            {.kind = Kind::Button,
             .name = QStringLiteral("Command1"),
             .top = 1500,
             .width = 900,
             .height = 375,
             .tabIndex = 3},
            {.kind = Kind::Button,
             .name = QStringLiteral("Command3"),
             .top = 1950,
             .width = 900,
             .height = 375,
             .tabIndex = 1},
        });
        SampleForm &f = form<SampleForm>();
        f.Show();
        // Waiting for activation ensures the window has given initial focus before it is checked.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The order is 1, 2, 3, 4, then back to 1: Command3 appears twice to check the
        // wrap-around.
        const QList<QWidget *> expected = {
            &f.button(QStringLiteral("Command3")), &f.pictureBox(QStringLiteral("Picture1")),
            &f.button(QStringLiteral("Command1")), &f.button(QStringLiteral("Command2")),
            &f.button(QStringLiteral("Command3"))};
        // After the last entry the loop presses Tab once more, leaving focus on Picture1.
        for (QWidget *w : expected) {
            QCOMPARE(QApplication::focusWidget(), w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Backtab from Picture1 returns to Command3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &f.button(QStringLiteral("Command3")));
        // Backtab from Command3 wraps backwards to Command2, the highest index.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), &f.button(QStringLiteral("Command2")));
        // Tab and Backtab move focus without reaching the window's KeyDown handler.
        QCOMPARE(f.keysDown.size(), 0);
    }

    // A focused picture box passes typed characters to its onKeyPress hook; a focused button
    // clicks on Return and on Space, but not once disabled.
    void focusedButtonAndPictureBoxTakeTheirKeys() {
        SampleForm::definition = window({
            {.kind = Kind::PictureBox,
             .name = QStringLiteral("Picture1"),
             .width = 900,
             .height = 600,
             .tabIndex = 0},
            {.kind = Kind::Button,
             .name = QStringLiteral("Command1"),
             .top = 750,
             .width = 900,
             .height = 375,
             .tabIndex = 1},
        });
        SampleForm &f = form<SampleForm>();
        QString typed;
        // The handler receives a character code; "a~" checks both a letter and a symbol.
        f.pictureBox(QStringLiteral("Picture1")).onKeyPress = [&](int code) { typed += QChar(code); };
        int clicks = 0;
        connect(&f.button(QStringLiteral("Command1")), &QPushButton::clicked, this, [&] { ++clicks; });
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClicks(&f.pictureBox(QStringLiteral("Picture1")), QStringLiteral("a~"));
        QCOMPARE(typed, QStringLiteral("a~"));
        f.button(QStringLiteral("Command1")).setFocus();
        QTest::keyClick(&f.button(QStringLiteral("Command1")), Qt::Key_Return);
        QTest::keyClick(&f.button(QStringLiteral("Command1")), Qt::Key_Space);
        // One click each for Return and Space.
        QCOMPARE(clicks, 2);
        f.button(QStringLiteral("Command1")).setEnabled(false);
        QTest::mouseClick(&f.button(QStringLiteral("Command1")), Qt::LeftButton);
        // A mouse click on a disabled button emits no clicked signal.
        QCOMPARE(clicks, 2);
    }

    // The expected Shift value adds 1 for Shift, 2 for Ctrl and 4 for Alt; pressing a modifier key
    // on its own reports its own bit even when the event carries no modifier flags.
    void keyDownCarriesShiftCtrlAltState_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("shift");
        QTest::newRow("plain letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
        QTest::newRow("Shift+letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 1;
        QTest::newRow("Ctrl+letter") << int(Qt::Key_A) << int(Qt::ControlModifier) << 2;
        QTest::newRow("Alt+letter") << int(Qt::Key_A) << int(Qt::AltModifier) << 4;
        QTest::newRow("all three") << int(Qt::Key_Escape)
                                   << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
        QTest::newRow("Shift on its own") << int(Qt::Key_Shift) << int(Qt::NoModifier) << 1;
        QTest::newRow("Ctrl on its own") << int(Qt::Key_Control) << int(Qt::NoModifier) << 2;
        QTest::newRow("Alt on its own") << int(Qt::Key_Alt) << int(Qt::NoModifier) << 4;
    }
    // The only control, a label, cannot take focus, so the window itself has focus and receives
    // every key.
    void keyDownCarriesShiftCtrlAltState() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, shift);
        // Like the opening demo: nothing on the window takes the focus.
        SampleForm::definition = window({{.kind = Kind::Label,
                                          .name = QStringLiteral("Label1"),
                                          .width = 900,
                                          .height = 255,
                                          .tabIndex = 0}});
        // A borderless window, as in the opening demo case.
        SampleForm::definition.border = Border::None;
        SampleForm &f = form<SampleForm>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), &f);
        // One event as the platform sends it (QTest would press the modifiers first).
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        // Exactly one KeyDown with the key code and the computed mask, for example 7 when Escape
        // comes with all three modifiers.
        QCOMPARE(f.keysDown, (QList<std::pair<int, int>>{{key, shift}}));
    }

    // Runs in real time and again with a test clock that moves forward only when asked.
    void timerIntervalZeroStopsTheTicks_data() {
        QTest::addColumn<bool>("virtualClock");
        QTest::newRow("real time") << false;
        QTest::newRow("test clock") << true;
    }
    // Setting the interval to 0 from inside the tick handler stops the timer; at 20 ms, 0.3
    // seconds would otherwise give about 15 ticks.
    void timerIntervalZeroStopsTheTicks() {
        QFETCH(bool, virtualClock);
        std::optional<FakePlatform> fake;
        // The fake is created only for the test clock row and lives until the end of the test.
        if (virtualClock) fake.emplace();
        SampleForm::definition = window({{.kind = Kind::Timer, .name = QStringLiteral("Timer1")}});
        Timer &timer = form<SampleForm>().timer(QStringLiteral("Timer1"));
        int ticks = 0;
        connect(&timer, &Timer::tick, this, [&] {
            if (++ticks == 3) timer.setInterval(0);
        });
        // Lets 0.3 seconds go by: real time waits, while the test clock is stepped until it
        // reaches the target.
        auto pass = [&](double seconds) {
            if (!virtualClock) {
                QTest::qWait(int(seconds * 1000));
                return;
            }
            const double end = fake->now + seconds;
            // The 1e-9 tolerance stops the loop from running again over a floating-point
            // remainder.
            while (fake->now < end - 1e-9)
                fake->processEvents(end - fake->now);
        };
        pass(0.3);
        QCOMPARE(ticks, 0); // interval 0 from the definition: no ticks
        timer.setInterval(20);
        pass(0.3);
        // Exactly 3, because the handler stops the timer at the third tick.
        QCOMPARE(ticks, 3);
        QVERIFY(!timer.running());
        // A further period with no ticks shows the stop lasts.
        pass(0.3);
        QCOMPARE(ticks, 3);
    }

    // Each definition face maps to an installed family of the same kind; pixel sizes are points
    // times 4/3, for example 27.75 points giving 37 pixels.
    void definitionFontsUseInstalledFacesOfTheirKind_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("drawnBold");
        QTest::newRow("ＭＳ ゴシック") << "ＭＳ ゴシック" << 27.75 << true << "IPAGothic" << 37 << true;
        QTest::newRow("ＭＳ Ｐゴシック")
            << "ＭＳ Ｐゴシック" << 11.25 << false << "IPAPGothic" << 15 << false;
        QTest::newRow("MS UI Gothic") << "MS UI Gothic" << 14.25 << true << "IPAPGothic" << 19 << true;
        QTest::newRow("ＭＳ Ｐ明朝") << "ＭＳ Ｐ明朝" << 8.25 << false << "IPAPMincho" << 11 << false;
        QTest::newRow("Times New Roman")
            << "Times New Roman" << 30.0 << false << "Liberation Serif" << 40 << false;
        // This row ignores the request: 13.5 points would be 18 pixels, but it comes out at 16
        // pixels and bold.
        QTest::newRow("System has one size and weight")
            << "System" << 13.5 << false << "IPAGothic" << 16 << true;
        QTest::newRow("MS Serif") << "MS Serif" << 9.75 << false << "Liberation Serif" << 13 << false;
    }
    // QFontInfo reports the font actually matched, so the check covers substitution rather than
    // the request.
    void definitionFontsUseInstalledFacesOfTheirKind() {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, drawnBold);
        const QFont font = makeFont({.face = face, .points = points, .bold = bold});
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), drawnBold);
        // The faces' own hinting, not the auto-hinter's (memory, see fontHinting).
        QCOMPARE(font.hintingPreference(), QFont::PreferFullHinting);
    }

    // The credit line's Western face draws its Japanese words from a fixed
    // Japanese face of the same kind, whatever else the system has installed.
    void westernFaceDrawsJapaneseFromAFixedFace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::newRow("digits") << "2002" << "Liberation Serif";
        QTest::newRow("kana and kanji") << "年ケレヴァン工房制作" << "IPAPMincho";
    }
    void westernFaceDrawsJapaneseFromAFixedFace() {
        QFETCH(QString, text);
        QFETCH(QString, family);
        // Laying out a single line is enough to produce glyph runs showing which font drew each
        // part.
        QTextLayout layout(text, makeFont({.face = QStringLiteral("MS Serif"), .points = 9.75}));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // An empty list would make the loop below pass without checking anything.
        QVERIFY(!runs.isEmpty());
        // Qt reports a substitute's family name as the substitution table spells it, folded.
        for (const QGlyphRun &run : runs) QCOMPARE(run.rawFont().familyName().toCaseFolded(), family.toCaseFolded());
    }

    // Controls with no font in their definition get a default family that contains Japanese
    // characters.
    void controlsWithoutFontUseAJapaneseDefault() {
        SampleForm::definition = window({
            {.kind = Kind::Label, .name = QStringLiteral("Label4"), .width = 900, .height = 255},
            {.kind = Kind::Button,
             .name = QStringLiteral("Command1"),
             .top = 300,
             .width = 900,
             .height = 375},
        });
        SampleForm &f = form<SampleForm>();
        for (QWidget *w : {static_cast<QWidget *>(&f.label(QStringLiteral("Label4"))),
                           static_cast<QWidget *>(&f.button(QStringLiteral("Command1")))}) {
            const QFontInfo info(w->font());
            QCOMPARE(info.family(), QStringLiteral("IPAPGothic"));
            // Checks that a katakana glyph exists in the font, not just that the family name
            // matches.
            QVERIFY(QFontMetrics(w->font()).inFont(u'ン'));
        }
    }

    // For each border style, the client area keeps its pixel size, any menu bar sits above it, and
    // the title bar buttons and window type match the definition.
    void windowHasItsClientSizeAndTitleBarButtons_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("menu");
        QTest::newRow("fixed single with a menu bar") << int(Border::FixedSingle) << false << true;
        QTest::newRow("fixed single with its close box") << int(Border::FixedSingle) << true << false;
        QTest::newRow("fixed dialog") << int(Border::FixedDialog) << false << false;
        QTest::newRow("no border") << int(Border::None) << false << false;
        QTest::newRow("sizable") << int(Border::Sizable) << true << false;
    }
    void windowHasItsClientSizeAndTitleBarButtons() {
        QFETCH(int, border);
        QFETCH(bool, closeBox);
        QFETCH(bool, menu);
        // 5295 by 3270 twips is 353 by 218 pixels; the 1-pixel label at 5280 and 3255 twips fills
        // the last pixel, (352, 217).
        FormDef def = window({{.kind = Kind::Label,
                               .name = QStringLiteral("Label1"),
                               .left = 5280,
                               .top = 3255,
                               .width = 15,
                               .height = 15,
                               .back = rgb(0, 0, 255)}},
                             5295, 3270);
        def.border = Border(border);
        def.closeBox = closeBox;
        // Only the sizable style gets minimise and maximise buttons in this test.
        def.minButton = def.maxButton = def.border == Border::Sizable;
        if (menu)
            def.menus = {
                {.name = QStringLiteral("FilleMenu"),
                 .caption = QStringLiteral("File(&F&ﾌ)"),
                 .items = {{.name = QStringLiteral("EndMenu"), .caption = QStringLiteral("End(&X&ｵ)")}}}};
        SampleForm::definition = def;
        SampleForm &f = form<SampleForm>();
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        // The client widget has the definition's size whatever the border style or menu.
        QCOMPARE(f.client()->size(), QSize(353, 218));
        // The client's far corner maps to the window's far corner, so the window adds nothing
        // right of or below the client.
        QCOMPARE(f.client()->mapTo(&f, QPoint(353, 218)), QPoint(f.width(), f.height()));
        QCOMPARE(f.menuBar() != nullptr, menu);
        if (menu) {
            // With a menu bar, the client starts right below it.
            QCOMPARE(f.client()->y(), f.menuBar()->height());
            QVERIFY(f.menuBar()->height() > 10);
            QCOMPARE(f.menu(QStringLiteral("EndMenu")).text(), QStringLiteral("End(&X&ｵ)"));
        }
        // The last pixel of the client area is the control placed there.
        QCOMPARE(f.grab().toImage().pixelColor(f.width() - 1, f.height() - 1), QColor(0, 0, 255));

        const bool fixed = def.border != Border::Sizable;
        // Fixed styles lock the size by making minimum and maximum equal; the sizable style does
        // not.
        QCOMPARE(f.minimumSize() == f.maximumSize(), fixed);
        const Qt::WindowFlags flags = f.windowFlags();
        QCOMPARE(bool(flags & Qt::FramelessWindowHint), def.border == Border::None);
        // Button hints are checked only for fixed styles.
        if (def.border != Border::Sizable) {
            QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeBox);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        }
        // Only the fixed dialog style is made a dialog window.
        QCOMPARE(f.windowType() == Qt::Dialog, def.border == Border::FixedDialog);
    }
};

// Creates the application the tests need and runs every slot above in order.
QTEST_MAIN(TestScreenModel)
#include "tst_screenmodel.moc"
