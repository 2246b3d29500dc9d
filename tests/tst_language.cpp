// The language the desktop chooses, for the game and for its launcher: one
// table of environments. Qt reads the environment once per process, so each
// row asks a fresh process: this program itself as a probe, and the launcher.
#include "core/language.h"

#include <QProcess>
#include <QtTest>
#include <cstdio>

namespace {

// When this variable is set, main turns the test binary into a probe: it prints the desktop
// language code and exits instead of running tests.
const char ProbeVariable[] = "KELEVAN_LANGUAGE_PROBE";

// The environment of the test with the locale variables replaced by `settings`
// ("LANGUAGE=ja LANG=en_US.UTF-8").
QProcessEnvironment environment(const QString &settings) {
    // The environment starts from the test's own so that everything else, such as PATH, still
    // works. All four locale variables are removed so the locale of the machine running the tests
    // cannot leak into a row.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // Settings are split on spaces and each one at its first '='. An empty string yields no
    // variables, as the "nothing set" row needs.
    for (const QString &setting : settings.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype at = setting.indexOf(u'=');
        env.insert(setting.left(at), setting.mid(at + 1));
    }
    return env;
}

QString output(const QString &program, const QStringList &arguments, const QProcessEnvironment &env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A timeout or a non-zero exit gives "(failed)". That shows up as a readable mismatch in the
    // comparison rather than as an empty string.
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return QStringLiteral("(failed)");
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDesktopChoosesTheLanguage_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("language");
        QTest::newRow("English desktop") << "LANG=en_US.UTF-8" << "en";
        QTest::newRow("German desktop") << "LANG=de_DE.UTF-8" << "de";
        QTest::newRow("Japanese desktop") << "LANG=ja_JP.UTF-8" << "ja";
        // These rows fix the fallbacks: C, POSIX and an empty environment give "ja", while a
        // language the game lacks gives "en".
        QTest::newRow("C.UTF-8") << "LANG=C.UTF-8" << "ja";
        QTest::newRow("POSIX") << "LANG=POSIX" << "ja";
        QTest::newRow("nothing set") << "" << "ja";
        QTest::newRow("bare ja") << "LANG=ja" << "ja";
        QTest::newRow("a language the game lacks") << "LANG=it_IT.UTF-8" << "en";
        QTest::newRow("glibc's name german") << "LANG=german" << "de";
        QTest::newRow("glibc's name japanese") << "LANG=japanese" << "ja";
        QTest::newRow("a name glibc does not know") << "LANG=english" << "en";
        QTest::newRow("Portuguese of Portugal: Brazilian") << "LANG=pt_PT.UTF-8" << "pt_BR";
        QTest::newRow("Brazilian Portuguese") << "LANG=pt_BR.UTF-8" << "pt_BR";
        QTest::newRow("Chinese of China") << "LANG=zh_CN.UTF-8" << "zh_CN";
        QTest::newRow("Chinese of Singapore: simplified") << "LANG=zh_SG.UTF-8" << "zh_CN";
        QTest::newRow("Chinese of Taiwan") << "LANG=zh_TW.UTF-8" << "zh_TW";
        QTest::newRow("Chinese of Hong Kong: traditional") << "LANG=zh_HK.UTF-8" << "zh_TW";
        QTest::newRow("Korean") << "LANG=ko_KR.UTF-8" << "ko";
        QTest::newRow("Russian with a modifier") << "LANG=ru_RU.UTF-8@euro" << "ru";
        QTest::newRow("Spanish of Mexico") << "LANG=es_MX.UTF-8" << "es";
        QTest::newRow("French of Canada") << "LANG=fr_CA.UTF-8" << "fr";
        // LANGUAGE outranks the locale variables. The first entry of its colon list that the game
        // has wins, and if none is found the locale decides.
        QTest::newRow("LANGUAGE=ja on an English desktop") << "LANGUAGE=ja LANG=en_US.UTF-8" << "ja";
        QTest::newRow("LANGUAGE's first language counts") << "LANGUAGE=de:ja LANG=ja_JP.UTF-8" << "de";
        QTest::newRow("LANGUAGE=fr:de") << "LANGUAGE=fr:de LANG=en_US.UTF-8" << "fr";
        QTest::newRow("LANGUAGE skips what the game lacks") << "LANGUAGE=eo:de LANG=en_US.UTF-8" << "de";
        QTest::newRow("LANGUAGE with nothing the game has: the locale") << "LANGUAGE=eo:it LANG=fr_FR.UTF-8" << "fr";
        QTest::newRow("LANGUAGE=ja_JP:en") << "LANGUAGE=ja_JP:en LANG=en_US.UTF-8" << "ja";
        QTest::newRow("LANGUAGE=en on C") << "LANGUAGE=en LANG=C.UTF-8" << "en";
        // The locale variables rank LC_ALL, then LC_MESSAGES, then LANG, as the next three rows
        // check.
        QTest::newRow("LC_ALL before LANG") << "LC_ALL=ja_JP.UTF-8 LANG=en_US.UTF-8" << "ja";
        QTest::newRow("LC_ALL=C before LANG") << "LC_ALL=C LANG=en_US.UTF-8" << "ja";
        QTest::newRow("LC_ALL before LC_MESSAGES") << "LC_ALL=en_US.UTF-8 LC_MESSAGES=ja_JP.UTF-8" << "en";
        QTest::newRow("LC_MESSAGES before LANG") << "LC_MESSAGES=ko_KR.UTF-8 LANG=ja_JP.UTF-8" << "ko";
    }
    void theDesktopChoosesTheLanguage() {
        QFETCH(QString, settings);
        QFETCH(QString, language);
        QProcessEnvironment env = environment(settings);

        // The probe variable goes only into a copy, so the launcher below runs without it.
        QProcessEnvironment probe = env;
        probe.insert(QString::fromLatin1(ProbeVariable), QStringLiteral("1"));
        QCOMPARE(output(QCoreApplication::applicationFilePath(), {}, probe), language);

        // The launcher speaks the same language, with the game's texts beside the game.
        env.insert(QStringLiteral("KELEVAN_BINARY"), QStringLiteral(KELEVAN_GAME));
        // KELEVAN_GAME and KELEVAN_LAUNCHER are string macros defined at build time. The launcher
        // script is run through sh with the same locale as the probe.
        const QString usage = output(QStringLiteral("sh"), {QStringLiteral(KELEVAN_LAUNCHER), "--help"}, env);
        QVERIFY2(usage.startsWith(QStringLiteral("Usage: kelevan")), qPrintable(usage));
        // The chosen code must appear in the usage text followed by a full stop, so "pt" cannot
        // match "pt_BR".
        QVERIFY2(usage.contains(QStringLiteral("in the desktop's language: ") + language + u'.'), qPrintable(usage));
    }
};

// A custom main lets one binary serve as both test and probe. The probe check comes before qExec,
// so the test framework never runs in the probe.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ProbeVariable)) {
        // fputs adds no newline, so the probe's whole output is exactly the code the test
        // compares.
        std::fputs(qPrintable(ui::desktopLanguage().code()), stdout);
        return 0;
    }
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
