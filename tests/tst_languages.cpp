// The game in each of its translations on the test double: every translation
// complete, whole games from the opening to the ranking with every text the
// player meets checked for another language's script, against its box and for
// a face that has all its characters, and the ranking saved exactly as the
// Japanese game saves it. A new translation is covered as it is added.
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
#include "ui/appsetup.h"
#include "ui/qtplatform.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <QtGui/private/qfont_p.h>
#include <QtTest>

namespace {

bool isKana(QChar c) {
    return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana;
}

bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    return c.script() == QChar::Script_Han || isKana(c) || (u >= 0x3000 && u <= 0x303f) ||
           (u >= 0xff00 && u <= 0xffef);
}

bool hasJapanese(const QString &text) {
    return std::any_of(text.begin(), text.end(), isJapanese);
}

// A character of a script that a text in `language` does not use: kana for every
// translation (Japanese left untranslated), Han but in Chinese, Hangul but in
// Korean, Cyrillic but in Russian. Full-width forms belong to the CJK languages.
QChar foreignCharacter(const QString &text, const ui::Language &language) {
    const QString code = language.code();
    const bool chinese = code.startsWith(QLatin1String("zh")), cjk = chinese || code == QLatin1String("ko");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool foreign = isKana(c) || (c.script() == QChar::Script_Han && !chinese) ||
                             (c.script() == QChar::Script_Hangul && code != QLatin1String("ko")) ||
                             (c.script() == QChar::Script_Cyrillic && code != QLatin1String("ru")) ||
                             (!cjk && ((u >= 0x3000 && u <= 0x303f) || (u >= 0xff00 && u <= 0xffef)));
        if (foreign) return c;
    }
    return {};
}

// The characters of `text` that `font`'s own face lacks: drawn with another
// face, or as a missing-glyph box.
QString missingGlyphs(const QString &text, const QFont &font) {
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    for (QChar c : text)
        if (!c.isSpace() && c.category() != QChar::Other_Control && c != u'&' && !raw.supportsCharacter(c) &&
            !missing.contains(c))
            missing += c;
    return missing;
}

// Makes `language` the game's, as a start in it would: fonts resolved under the
// previous language's faces are cached by face name, and a game starts without.
void switchTo(const ui::Language &language) {
    ui::useLanguage(language);
    QFontCache::instance()->clear();
}

// The languages of the game's translations.
QList<ui::Language> translations() {
    QList<ui::Language> all = ui::availableLanguages();
    all.removeAll(ui::Language::Japanese);
    return all;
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
    QStringList missing; // characters the control's face lacks

    void checkGlyphs(const QString &control, const QString &text, const QFont &font) {
        if (const QString lacking = missingGlyphs(text, font); !lacking.isEmpty())
            missing << control + QStringLiteral(" \"") + text + QStringLiteral("\" in ") + QFontInfo(font).family() +
                           QStringLiteral(" lacks ") + lacking;
    }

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
            if (!PlayerData.contains(control)) checkGlyphs(control, label->caption(), label->font());
            if (!PlayerData.contains(control))
                if (const QString why = overflow(*label); !why.isEmpty())
                    overflows << control + QStringLiteral(" \"") + label->caption() + QStringLiteral("\" ") +
                                     why;
        }
        for (const ui::Button *button : form.client()->findChildren<ui::Button *>()) {
            const QString control = name + u'/' + button->objectName();
            texts << control + QStringLiteral(": ") + button->text();
            checkGlyphs(control, button->text(), button->font());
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

class TestLanguages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(ui::Language::English); }
    void cleanupTestCase() { switchTo(ui::Language::Japanese); }

    void init() {
        previous_ = QDir::currentPath();
        TOVEK1::ResetState();
    }

    void cleanup() {
        unloadAllWindows();
        switchTo(ui::Language::English);
        QDir::setCurrent(previous_);
    }

    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("file");
        const QDir folder(QStringLiteral(KELEVAN_SOURCE_DIR "/translations"));
        const QStringList files = folder.entryList({QStringLiteral("kelevan_*.ts")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("kelevan_en.ts")));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void everyTextIsTranslated() {
        // The .ts as the lead refreshes it: a Japanese text added to the game
        // and not yet translated shows up here before a player meets it.
        QFETCH(QString, file);
        QFile ts(file);
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        ui::Language language;
        QString source;
        int messages = 0;
        static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("TS"))
                language = ui::Language(xml.attributes().value(QLatin1String("language")).toString());
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // A text with plural forms holds each as an element of its own.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            QVERIFY2(!unfinished && !translation.isEmpty(), qPrintable("not translated: " + source));
            const QChar foreign = foreignCharacter(translation, language);
            QVERIFY2(foreign.isNull(), qPrintable(QStringLiteral("%1 left in: %2").arg(foreign, translation)));
            // Every argument of the source has its place in the translation.
            for (auto it = placeholder.globalMatch(source); it.hasNext();) {
                const QString arg = it.next().captured();
                QVERIFY2(translation.contains(arg), qPrintable(arg + " missing in: " + translation));
            }
            ++messages;
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 0);
    }

    void aPatternReadsAsALineOfMoves() {
        // The moves are joined for reading, not cut from the drawn chain, whose
        // arrow is wider in English.
        FakePlatform fake;
        switchTo(ui::Language::English);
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

    void aWholeGameInEachLanguage_data() {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QString>("defence");
        QTest::addColumn<int>("wins");
        QTest::addColumn<QByteArray>("fileAtStart");
        // Attack "0" against the default opponents; the defence decides how far she gets.
        for (const ui::Language &language : translations()) {
            const QByteArray code = language.code().toLatin1();
            QTest::newRow(code + ", no win") << language << "0" << 0 << QByteArray();
            QTest::newRow(code + ", two wins, after a damaged file")
                << language << "021" << 2 << QByteArray("0\r\n0\r\nA\r\n");
            QTest::newRow(code + ", five wins") << language << "102" << 5 << DefaultRankingFile;
        }
    }
    void aWholeGameInEachLanguage() {
        QFETCH(ui::Language, language);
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

        switchTo(language);
        Seen translated;
        QTemporaryDir translatedFolder;
        QVERIFY(QDir::setCurrent(translatedFolder.path()));
        {
            FakePlatform fake;
            play(translated, fake);
            // The data-file menu's question, and the damaged file's when there was one.
            QCOMPARE(fake.messageBoxes.size(), fileAtStart.startsWith("0\r\n0\r\nA") ? 2 : 1);
            // The boxes are drawn in the application's face.
            for (const FakePlatform::MessageBoxCall &box : fake.messageBoxes)
                translated.checkGlyphs(QStringLiteral("message box"), box.title + box.prompt, QApplication::font());
            for (const FakePlatform::InputBoxCall &box : fake.inputBoxes)
                translated.checkGlyphs(QStringLiteral("name box"), box.title + box.prompt, QApplication::font());
        }
        for (const QString &text : std::as_const(translated.texts)) {
            const QChar foreign = foreignCharacter(text, language);
            QVERIFY2(foreign.isNull(), qPrintable(QStringLiteral("%1 on screen: %2").arg(foreign, text)));
        }
        translated.overflows.removeDuplicates();
        QVERIFY2(translated.overflows.isEmpty(), qPrintable(translated.overflows.join(u'\n')));
        translated.missing.removeDuplicates();
        QVERIFY2(translated.missing.isEmpty(), qPrintable(translated.missing.join(u'\n')));
        const QByteArray savedTranslated = rankingFileBytes();

        // The same game in Japanese saves the same bytes.
        unloadAllWindows();
        TOVEK1::ResetState();
        switchTo(ui::Language::Japanese);
        Seen japanese;
        QTemporaryDir japaneseFolder;
        QVERIFY(QDir::setCurrent(japaneseFolder.path()));
        {
            FakePlatform fake;
            play(japanese, fake);
        }
        QVERIFY(std::any_of(japanese.texts.begin(), japanese.texts.end(), hasJapanese));
        QCOMPARE(rankingFileBytes(), savedTranslated);
        QDir::setCurrent(previous_);
    }

    void theTitleLetteringIsInTheGamesLanguage_data() {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Japanese") << ui::Language::Japanese << ":/assets/title.gif";
        QTest::newRow("English") << ui::Language::English << ":/assets/title_en.gif";
        QTest::newRow("German") << ui::Language(QStringLiteral("de")) << ":/assets/title_en.gif";
        QTest::newRow("Russian") << ui::Language(QStringLiteral("ru")) << ":/assets/title_cyrillic.gif";
        QTest::newRow("Korean") << ui::Language(QStringLiteral("ko")) << ":/assets/title_hangul.gif";
        QTest::newRow("Simplified Chinese") << ui::Language(QStringLiteral("zh_CN")) << ":/assets/title_han.gif";
        QTest::newRow("Traditional Chinese") << ui::Language(QStringLiteral("zh_TW")) << ":/assets/title_han.gif";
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
        QTest::newRow("German") << ui::Language(QStringLiteral("de")) << QStringList{"&Ja", "&Nein"};
        QTest::newRow("Russian") << ui::Language(QStringLiteral("ru")) << QStringList{"&Да", "&Нет"};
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

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
