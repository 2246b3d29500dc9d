// The launcher's texts, in the language the game would choose (the same rule,
// the same translations), and the window that shows why the launcher cannot
// start the game, for a start from the desktop where nobody sees standard error.
// Usage: kelevan-message <text> [<system error>]     shows the window
//        kelevan-message --text <name> [<argument>...] prints a text of the launcher
//        kelevan-message --language                 prints the language's code
#include "core/language.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

namespace {

struct Text {
    const char *name;
    const char *source;
};

// The launcher's texts by name; %1, %2 are its arguments.
const Text Texts[] = {
    {"name", QT_TRANSLATE_NOOP("kelevan-message", "ケレヴァン")},
    {"no-binary", QT_TRANSLATE_NOOP("kelevan-message", "ゲーム本体 %1 が見つかりません。インストールし直してください。")},
    {"no-home", QT_TRANSLATE_NOOP("kelevan-message", "データフォルダの場所が決まりません。\n"
                                                     "環境変数 HOME（または XDG_DATA_HOME）が設定されていないためです。\n"
                                                     "ホームフォルダを設定してから始めてください。")},
    {"not-made", QT_TRANSLATE_NOOP("kelevan-message", "データフォルダを作れませんでした。\n%1\n%2")},
    {"is-a-file", QT_TRANSLATE_NOOP("kelevan-message", "「%1」はフォルダではなくファイルです。")},
    {"read-only", QT_TRANSLATE_NOOP("kelevan-message", "「%1」に書き込む権限がないか、書き込み禁止の場所です。")},
    {"disk-full", QT_TRANSLATE_NOOP("kelevan-message", "ディスクがいっぱいのようです。")},
    {"not-writable", QT_TRANSLATE_NOOP("kelevan-message",
                                       "データフォルダに書き込めません。\n%1\n"
                                       "ランキングを保存できないので、ゲームを始められません。\n"
                                       "フォルダを書き込めるようにするか、ディスクの空きを作ってください。")},
    {"no-music", QT_TRANSLATE_NOOP("kelevan-message", "オープニングの音楽をデータフォルダに置けませんでした。\n%1\n"
                                                      "ディスクの空きを作ってください。")},
    {"cannot-enter", QT_TRANSLATE_NOOP("kelevan-message", "データフォルダに入れません。\n%1")},
};

} // namespace

int main(int argc, char *argv[]) {
    if (argc >= 2 && (std::strcmp(argv[1], "--text") == 0 || std::strcmp(argv[1], "--language") == 0)) {
        // No window: the launcher asks for its texts before anything shows.
        QCoreApplication app(argc, argv);
        const ui::Language language = ui::desktopLanguage();
        if (std::strcmp(argv[1], "--language") == 0) {
            std::fputs(qPrintable(language.code()), stdout);
            return 0;
        }
        ui::installTranslations(language);
        for (const Text &t : Texts) {
            if (argc < 3 || std::strcmp(argv[2], t.name) != 0) continue;
            QString text = QCoreApplication::translate("kelevan-message", t.source);
            for (int i = 3; i < argc; ++i)
                text = text.arg(QString::fromLocal8Bit(argv[i]));
            std::fputs(text.toLocal8Bit().constData(), stdout);
            return 0;
        }
        return 2;
    }
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    ui::installTranslations(ui::desktopLanguage());
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("kelevan-message", "ケレヴァン"),
                    QString::fromLocal8Bit(argv[1]), QMessageBox::Ok);
    if (argc > 2 && argv[2][0] != '\0') box.setInformativeText(QString::fromLocal8Bit(argv[2]));
    box.exec();
    return 0;
}
