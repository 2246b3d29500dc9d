// What a screen reader is told during a fight is heard at the fight's own pace.
// A turn lasts three seconds: her exchange, two seconds, the player's, one
// second. A screen reader cuts a notification short when the next one comes, so
// each text must be heard before the next: one a turn, when the player's
// exchange shows. Each text's speaking time is measured as a screen reader here
// speaks it: every translation with espeak-ng at its default rate (the length
// of the WAV it writes), Japanese by its reading at 8 morae a second. Worst cases: every
// attack, every energy, the names of the default ranking.
#include "core/defaultranking.h"
#include "fakeplatform.h"
#include "fight/form1.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// From each text to the next one, or to the next window, which a screen reader
// reads at once: a turn's text (when the player's exchange shows) has until the
// next turn's; a knock-out is told by the result, two seconds before the
// ranking or the next announcement (her knock-out's two seconds after it, the
// player's one), or eleven after the final one (the player poses three times,
// two seconds each, then three seconds more).
constexpr double TurnTime = 3, ResultTime = 2, FinalTime = 11;

QStringList names() {
    QStringList all = {QStringLiteral("Roz")}; // the name of a player who typed none
    const QStringList ranking = data::defaultRanking();
    for (int i = 2; i < ranking.size(); i += 3)
        all << ranking[i];
    return all;
}

// Seconds of the WAV espeak-ng writes for `text`.
double espeakSeconds(const QString &text, const QString &voice) {
    static QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("told.wav"));
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("-w"), wav, text});
    if (!espeak.waitForFinished(20000) || espeak.exitCode() != 0) return -1;
    QFile file(wav);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF")) return -1;
    const quint32 byteRate = qFromLittleEndian<quint32>(bytes.constData() + 28);
    // The samples follow the "data" chunk's header, up to the end of the file.
    const qsizetype data = bytes.indexOf("data", 12);
    if (data < 0 || byteRate == 0) return -1;
    return double(bytes.size() - (data + 8)) / byteRate;
}

// espeak-ng's voice for a translation: its code in espeak-ng's spelling
// ("pt-br"), Mandarin for both Chinese scripts.
QString voiceOf(const ui::Language &language) {
    if (language.code().startsWith(QLatin1String("zh"))) return QStringLiteral("cmn");
    return language.code().toLower().replace(u'_', u'-');
}

// The kana reading of the words of the Japanese texts that are not kana.
const QList<QPair<QString, QString>> Readings = {
    {QStringLiteral("正社員"), QStringLiteral("せいしゃいん")}, {QStringLiteral("残り"), QStringLiteral("のこり")},
    {QStringLiteral("相手"), QStringLiteral("あいて")},         {QStringLiteral("勝ち"), QStringLiteral("かち")},
    {QStringLiteral("Roz"), QStringLiteral("ろず")},            {QStringLiteral("Vidovud"), QStringLiteral("ゔぃどゔっど")},
    {QStringLiteral("Vazov"), QStringLiteral("ゔぁぞふ")},      {QStringLiteral("Reviv"), QStringLiteral("れゔぃゔ")},
    {QStringLiteral("Zoze"), QStringLiteral("ぞぜ")},           {QStringLiteral("Zovadu"), QStringLiteral("ぞゔぁどぅ")},
    {QStringLiteral("10"), QStringLiteral("じゅう")},           {QStringLiteral("0"), QStringLiteral("ぜろ")},
    {QStringLiteral("1"), QStringLiteral("いち")},              {QStringLiteral("2"), QStringLiteral("にい")},
    {QStringLiteral("3"), QStringLiteral("さん")},              {QStringLiteral("4"), QStringLiteral("よん")},
    {QStringLiteral("5"), QStringLiteral("ごお")},              {QStringLiteral("6"), QStringLiteral("ろく")},
    {QStringLiteral("7"), QStringLiteral("なな")},              {QStringLiteral("8"), QStringLiteral("はち")},
    {QStringLiteral("9"), QStringLiteral("きゅう")},
};

// Seconds to read a Japanese text at 8 morae a second; -1 for a word it has no
// reading for. Every kana is a mora but the small ones that join the one before.
double moraSeconds(QString text, QString *unread) {
    for (const auto &[word, reading] : Readings)
        text.replace(word, reading);
    static const QString joining = QStringLiteral("ぁぃぅぇぉゃゅょゎァィゥェォャュョヮ");
    int morae = 0;
    for (QChar c : text) {
        if (c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana || c == u'ー') {
            if (!joining.contains(c)) ++morae;
        } else if (!c.isPunct() && !c.isSpace()) {
            *unread += c;
        }
    }
    return unread->isEmpty() ? morae / 8.0 : -1;
}

struct Spoken {
    QString text;
    double seconds;
};

} // namespace

class TestSpeechPace : public QObject {
    Q_OBJECT

    Spoken longest(const QStringList &texts, ui::Language language) {
        Spoken worst{QString(), -1};
        for (const QString &text : texts) {
            QString unread;
            const double seconds =
                language == ui::Language::Japanese ? moraSeconds(text, &unread) : espeakSeconds(text, voiceOf(language));
            if (seconds < 0) {
                failure_ = unread.isEmpty() ? "espeak-ng could not speak: " + text
                                            : "no reading for \"" + unread + "\" in: " + text;
                return worst;
            }
            if (seconds > worst.seconds) worst = {text, seconds};
        }
        return worst;
    }
    QString failure_;

private slots:
    void initTestCase() { setUpTestApplication(); }
    void cleanupTestCase() { ui::installTranslations(ui::Language::Japanese); }

    void aTurnIsHeardWithinTheTurn_data() {
        QTest::addColumn<ui::Language>("language");
        for (const ui::Language &language : ui::availableLanguages())
            QTest::newRow(qPrintable(language.code())) << language;
    }
    void aTurnIsHeardWithinTheTurn() {
        QFETCH(ui::Language, language);
        ui::installTranslations(language);
        // Side 1 (her) attacks first in a turn: stopped, or a hit that leaves 1 to 9
        // (0 ends the match).
        QStringList parts[2];
        for (int side : {0, 1})
            for (int attack = 0; attack < 3; ++attack) {
                parts[side] << Form1::exchangeText(side, attack, false, 0);
                for (int energy = 1; energy < 10; ++energy)
                    parts[side] << Form1::exchangeText(side, attack, true, energy);
            }
        QStringList lost, won, final;
        for (const QString &name : names()) {
            lost << Form1::resultText(Form1::Lost, QString(), name);
            won << Form1::resultText(Form1::Won, name, QString());
            final << Form1::resultText(Form1::FinalVictory, name, QString());
        }
        failure_.clear();
        const Spoken hers = longest(parts[1], language), players = longest(parts[0], language);
        const Spoken turn = longest({Form1::turnText(hers.text, players.text)}, language);
        const Spoken lostTold = longest(lost, language), wonTold = longest(won, language),
                     finalTold = longest(final, language);
        QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
        const auto said = [](const Spoken &s) { return QStringLiteral("\"%1\" %2 s").arg(s.text).arg(s.seconds); };
        qInfo("turn: %s; lost: %s; won: %s; final: %s", qPrintable(said(turn)), qPrintable(said(lostTold)),
              qPrintable(said(wonTold)), qPrintable(said(finalTold)));

        QVERIFY2(turn.seconds <= TurnTime, qPrintable(said(turn)));
        QVERIFY2(lostTold.seconds <= ResultTime, qPrintable(said(lostTold)));
        QVERIFY2(wonTold.seconds <= ResultTime, qPrintable(said(wonTold)));
        QVERIFY2(finalTold.seconds <= FinalTime, qPrintable(said(finalTold)));
    }
};

QTEST_MAIN(TestSpeechPace)
#include "tst_speechpace.moc"
