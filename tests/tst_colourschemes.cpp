// The windows in the desktop's colour scheme: the light default looks as the
// game always did; in a dark or high-contrast scheme every label still reads,
// the menu bar follows the scheme and the hearts bring no white squares.

#include "fakeplatform.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "screens/form6.h"
#include "screens/form7.h"

#include <QMenuBar>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

QPalette scheme(QColor window, QColor view, QColor text) {
    QPalette p(text, window, window.lighter(), window.darker(), window.darker(), text, text, view, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    return p;
}

// Measured here as the definition of readable text has it, not with the game's own function.
double contrast(const QColor &a, const QColor &b) {
    const auto lum = [](const QColor &c) {
        const auto lin = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double x = lum(a) + 0.05, y = lum(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

std::vector<std::unique_ptr<ui::Form>> gameWindows() {
    std::vector<std::unique_ptr<ui::Form>> forms;
    forms.push_back(std::make_unique<Form7>());
    forms.push_back(std::make_unique<Form5>());
    forms.push_back(std::make_unique<Form1>());
    forms.push_back(std::make_unique<Form6>());
    return forms;
}

} // namespace

class TestColourSchemes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        setUpTestApplication();
        light_ = QApplication::palette();
    }
    void cleanup() { QApplication::setPalette(light_); }

    void schemes_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("dark") << scheme(QColor(49, 54, 59), QColor(35, 38, 41), QColor(252, 252, 252));
        QTest::newRow("high contrast") << scheme(Qt::black, Qt::black, Qt::yellow);
        QTest::newRow("white on navy") << scheme(QColor(0, 0, 128), QColor(0, 0, 64), Qt::white);
    }

    // Labels with a box of their own read; the original's own pairs (two fixed
    // colours, or a fixed text on a label that shows its white window) are left
    // to the real-window test, which lists them.
    void labelsRead_data() { schemes_data(); }
    void labelsRead() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        for (const auto &form : gameWindows())
            for (const ui::ControlDef &c : form->definition().controls) {
                if (c.kind != ui::Kind::Label || c.transparent) continue;
                const bool fixedPair =
                    c.back && c.back->role == ui::Colour::Rgb && c.fore && c.fore->role == ui::Colour::Rgb;
                if (fixedPair) continue;
                const ui::Label &label = form->label(c.name, c.index);
                // Showing its white window, it reads as on the light system.
                const bool showsTheWindow = label.backColour() == QColor(Qt::white) && c.fore &&
                                            c.fore->role == ui::Colour::Rgb &&
                                            form->definition().back == ui::rgb(255, 255, 255);
                if (showsTheWindow) continue;
                QVERIFY2(contrast(label.backColour(), label.foreColour()) >= 4.5,
                         qPrintable(form->objectName() + u' ' + label.objectName()));
            }
    }

    // A transparent label's text reads on the window it stands on.
    void scaleReadsOnTheFight_data() { schemes_data(); }
    void scaleReadsOnTheFight() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        Form1 fight;
        const ui::Label &scale = fight.label(QStringLiteral("Label1"), 0);
        QVERIFY(contrast(Qt::white, scale.foreColour()) >= 4.5);
    }

    void menuBarFollowsTheScheme_data() { schemes_data(); }
    void menuBarFollowsTheScheme() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        Form7 title;
        const QPalette bar = title.menuBar()->palette();
        QVERIFY(contrast(bar.color(QPalette::Window), bar.color(QPalette::WindowText)) >= 4.5);
    }

    // The hearts' white surround shows the window instead.
    void heartsShowTheWindow_data() { schemes_data(); }
    void heartsShowTheWindow() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        Form5 announcement;
        announcement.resize(announcement.size());
        const QImage grab = announcement.grab().toImage();
        const QWidget &heart = announcement.image(QStringLiteral("Image2"));
        const QPoint corner = heart.mapTo(&announcement, QPoint(1, 1));
        QCOMPARE(QColor(grab.pixel(corner)), palette.color(QPalette::Base));
    }

    // The light default is drawn exactly as the definitions say.
    void lightLookUnchanged() {
        for (const auto &form : gameWindows()) {
            for (const ui::ControlDef &c : form->definition().controls) {
                if (c.kind != ui::Kind::Label || c.transparent) continue;
                const ui::Label &label = form->label(c.name, c.index);
                QCOMPARE(label.backColour(),
                         ui::resolveColour(c.back.value_or(ui::SysWindowBackground), light_));
                QCOMPARE(label.foreColour(), ui::resolveColour(c.fore.value_or(ui::SysWindowText), light_));
            }
            if (QMenuBar *bar = form->menuBar())
                QCOMPARE(bar->palette().color(QPalette::Window), form->palette().color(QPalette::Window));
        }
        Form5 announcement;
        const QImage grab = announcement.grab().toImage();
        const QWidget &heart = announcement.image(QStringLiteral("Image2"));
        QCOMPARE(QColor(grab.pixel(heart.mapTo(&announcement, QPoint(1, 1)))), QColor(Qt::white));
    }

private:
    QPalette light_;
};

QTEST_MAIN(TestColourSchemes)
#include "tst_colourschemes.moc"
