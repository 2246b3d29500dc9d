// The game in English on the test double: whole games from the opening to the
// ranking, every text the player meets checked for Japanese and against its
// box, and the ranking saved exactly as the Japanese game saves it.
#include "fakeplatform.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "game/tovek1.h"
#include "rankingfixture.h"
#include "screens/demoform.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "scriptedplayer.h"
#include "ui/qtplatform.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    return c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana ||
           c.script() == QChar::Script_Katakana || (u >= 0x3000 && u <= 0x303f) ||
           (u >= 0xff00 && u <= 0xffef);
}

bool hasJapanese(const QString &text) {
    return std::any_of(text.begin(), text.end(), isJapanese);
}

// Controls that show the player's data rather than our texts: the names (a
// player's name may be any length) and the pattern chain, which outgrows its
// box by design after a few moves.
const QStringList PlayerData{"Form5/Label2(0)", "Form5/Label2(1)", "Form1/Label3(0)", "Form1/Label3(1)",
                             "Form6/Label3(0)", "Form6/Label3(1)", "Form6/Label3(2)", "Form6/Label3(3)",
                             "Form6/Label3(4)", "Form4/Label2"};

// Empty when the label's caption fits its box in the label's font, else what it
// needs: wrapped at word boundaries, no line is wider than the box, and the
// last line's letters stand inside it (its descent may be cut, as the classic
// one-line boxes cut it).
QString overflow(const ui::Label &label) {
    const QRect box = label.hasBorder() ? label.rect().adjusted(1, 1, -1, -1) : label.rect();
    const QFontMetrics metrics(label.font());
    const int width =
        metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, label.caption()).width();
    const int height = (label.wrappedLines().size() - 1) * metrics.lineSpacing() + metrics.ascent();
    if (width <= box.width() && height <= box.height()) return {};
    return QStringLiteral("needs %1 x %2 px, has %3 x %4")
        .arg(QString::number(width), QString::number(height), QString::number(box.width()),
             QString::number(box.height()));
}

// The same for a button's caption on one line inside the style's contents rectangle.
QString overflow(const ui::Button &button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect box = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    const int width = metrics.horizontalAdvance(QString(button.text()).remove(u'&'));
    if (width <= box.width() && metrics.ascent() <= box.height()) return {};
    return QStringLiteral("needs %1 x %2 px, has %3 x %4")
        .arg(QString::number(width), QString::number(metrics.ascent()), QString::number(box.width()),
             QString::number(box.height()));
}

// Every text of the windows on show, each as "Form/Control: text", and every
// of our texts that does not fit its box.
struct Seen {
    QStringList texts;
    QStringList overflows;

    void look(const ui::Form &form) {
        if (!form.Visible()) return;
        const QString name = form.definition().name;
        texts << name + QStringLiteral(" caption: ") + form.Caption();
        if (QMenuBar *bar = form.menuBar())
            for (QAction *title : bar->actions()) {
                texts << name + QStringLiteral(" menu: ") + title->text();
                for (QAction *item : title->menu()->actions())
                    texts << name + QStringLiteral(" menu: ") + item->text();
            }
        for (const ui::Label *label : form.client()->findChildren<ui::Label *>()) {
            const QString control = name + u'/' + label->objectName();
            texts << control + QStringLiteral(": ") + label->caption();
            if (!PlayerData.contains(control))
                if (const QString why = overflow(*label); !why.isEmpty())
                    overflows << control + QStringLiteral(" \"") + label->caption() + QStringLiteral("\" ") +
                                     why;
        }
        for (const ui::Button *button : form.client()->findChildren<ui::Button *>()) {
            const QString control = name + u'/' + button->objectName();
            texts << control + QStringLiteral(": ") + button->text();
            if (const QString why = overflow(*button); !why.isEmpty())
                overflows << control + QStringLiteral(" \"") + button->text() + QStringLiteral("\" ") + why;
        }
    }

    void lookAtEveryWindow() {
        if (ui::isLoaded<Form7>()) look(ui::form<Form7>());
        if (ui::isLoaded<Form4>()) look(ui::form<Form4>());
        if (ui::isLoaded<Form5>()) look(ui::form<Form5>());
        if (ui::isLoaded<Form1>()) look(ui::form<Form1>());
        if (ui::isLoaded<Form6>()) look(ui::form<Form6>());
        if (ui::isLoaded<Demoform>()) look(ui::form<Demoform>());
    }
};

} // namespace

class TestEnglish : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(ui::Language::English); }
    void cleanupTestCase() { ui::installTranslations(ui::Language::Japanese); }

    void init() {
        previous_ = QDir::currentPath();
        TOVEK1::ResetState();
    }

    void cleanup() {
        unloadAllWindows();
        ui::installTranslations(ui::Language::English);
        QDir::setCurrent(previous_);
    }

    void everyTextIsTranslated() {
        // The .ts as the lead refreshes it: a Japanese text added to the game
        // and not yet translated shows up here before a player meets it.
        QFile ts(QStringLiteral(KELEVAN_SOURCE_DIR "/translations/kelevan_en.ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // A text with plural forms holds each as an element of its own.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            QVERIFY2(!unfinished && !translation.isEmpty(), qPrintable("not translated: " + source));
            QVERIFY2(!hasJapanese(translation), qPrintable("Japanese left in: " + translation));
            ++messages;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 0);
    }

    void aPatternReadsAsALineOfMoves() {
        // The moves are joined for reading, not cut from the drawn chain, whose
        // arrow is wider in English.
        FakePlatform fake;
        TOVEK1::EntryMode = 1;
        TOVEK1::EntryPattern.clear();
        Form4 &entry = ui::form<Form4>();
        const QStringList attacks = {QStringLiteral("Pie throw"), QStringLiteral("Coffee splash"),
                                     QStringLiteral("Knee kick")};
        for (int i = 0; i < 3; ++i)
            entry.button(QStringLiteral("Command1"), i).setText(attacks[i]);
        entry.button(QStringLiteral("Command1"), 1).click();
        entry.button(QStringLiteral("Command1"), 0).click();
        QCOMPARE(entry.label(QStringLiteral("Label2")).accessibleName(),
                 QStringLiteral("2 moves: Coffee splash, Pie throw"));
        entry.button(QStringLiteral("Command3")).click();
        QCOMPARE(entry.label(QStringLiteral("Label2")).accessibleName(), QStringLiteral("The pattern is empty."));
    }

    void aWholeGameInEnglish_data() {
        QTest::addColumn<QString>("defence");
        QTest::addColumn<int>("wins");
        QTest::addColumn<QByteArray>("fileAtStart");
        // Attack "0" against the default opponents; the defence decides how far she gets.
        QTest::newRow("no win") << "0" << 0 << QByteArray();
        QTest::newRow("two wins, after a damaged file") << "021" << 2 << QByteArray("0\r\n0\r\nA\r\n");
        QTest::newRow("five wins") << "102" << 5 << DefaultRankingFile;
    }
    void aWholeGameInEnglish() {
        QFETCH(QString, defence);
        QFETCH(int, wins);
        QFETCH(QByteArray, fileAtStart);
        // Typed in full-width letters; the ranking keeps them as Pia, in either language.
        const Game game{
            .title = {Game::DataFileNo, Game::Start}, .name = QStringLiteral("Ｐｉａ"), .defence = defence};

        const auto play = [&](Seen &seen, FakePlatform &fake) {
            if (!fileAtStart.isEmpty()) QVERIFY(writeRankingFile(fileAtStart));
            Player player(fake, {game});
            const std::function<bool()> act = fake.onPlayerTurn;
            fake.onPlayerTurn = [&] {
                seen.lookAtEveryWindow();
                return act();
            };
            std::function<void()> watch = [&] {
                seen.lookAtEveryWindow();
                if (player.rankings.isEmpty()) fake.after(0.5, watch);
            };
            fake.after(0.5, watch);
            QVERIFY(runProgram());
            QCOMPARE(player.rankings.size(), 1);
            QCOMPARE(player.opponents(0).size(), std::min(wins + 1, 5));
            if (wins > 0)
                QVERIFY2(player.rankings[0].message.contains("Pia"), qPrintable(player.rankings[0].message));
            for (const FakePlatform::MessageBoxCall &box : fake.messageBoxes)
                seen.texts << box.title << box.prompt << box.buttonTexts;
            for (const FakePlatform::InputBoxCall &box : fake.inputBoxes)
                seen.texts << box.title << box.prompt;
        };

        Seen english;
        QTemporaryDir englishFolder;
        QVERIFY(QDir::setCurrent(englishFolder.path()));
        {
            FakePlatform fake;
            play(english, fake);
            // The data-file menu's question, and the damaged file's when there was one.
            QCOMPARE(fake.messageBoxes.size(), fileAtStart.startsWith("0\r\n0\r\nA") ? 2 : 1);
        }
        for (const QString &text : std::as_const(english.texts))
            QVERIFY2(!hasJapanese(text), qPrintable("Japanese on screen: " + text));
        english.overflows.removeDuplicates();
        QVERIFY2(english.overflows.isEmpty(), qPrintable(english.overflows.join(u'\n')));
        const QByteArray savedInEnglish = rankingFileBytes();

        // The same game in Japanese saves the same bytes.
        unloadAllWindows();
        TOVEK1::ResetState();
        ui::installTranslations(ui::Language::Japanese);
        Seen japanese;
        QTemporaryDir japaneseFolder;
        QVERIFY(QDir::setCurrent(japaneseFolder.path()));
        {
            FakePlatform fake;
            play(japanese, fake);
        }
        QVERIFY(std::any_of(japanese.texts.begin(), japanese.texts.end(), hasJapanese));
        QCOMPARE(rankingFileBytes(), savedInEnglish);
        QDir::setCurrent(previous_);
    }

    void theTitleLetteringIsInTheGamesLanguage_data() {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Japanese") << ui::Language::Japanese << ":/assets/title.gif";
        QTest::newRow("English") << ui::Language::English << ":/assets/title_en.gif";
    }
    void theTitleLetteringIsInTheGamesLanguage() {
        QFETCH(ui::Language, language);
        QFETCH(QString, picture);
        ui::installTranslations(language);
        FakePlatform fake;
        const QImage shown = ui::form<Form7>().image(QStringLiteral("Image1")).picture();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, QImage(picture));
    }

    void realMessageBoxButtonsSpeakTheGamesLanguage_data() {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Japanese") << ui::Language::Japanese << QStringList{"はい(&Y)", "いいえ(&N)"};
        QTest::newRow("English") << ui::Language::English << QStringList{"&Yes", "&No"};
    }
    void realMessageBoxButtonsSpeakTheGamesLanguage() {
        QFETCH(ui::Language, language);
        QFETCH(QStringList, buttons);
        ui::installTranslations(language);
        ui::QtPlatform qt;
        ui::Platform &real = qt;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                for (QAbstractButton *b : box->buttons())
                    shown << b->text();
                box->close();
            }
        });
        real.messageBox(QStringLiteral("?"), ui::mb::YesNo | ui::mb::DefaultButton2, QStringLiteral("?"));
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
    }

private:
    QString previous_;
};

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
