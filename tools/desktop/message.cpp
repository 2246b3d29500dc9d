// Shows why the launcher cannot start the game, in a window, for a start from
// the desktop where nobody sees standard error.
// Usage: kelevan-message <text> [<system error>]
#include "core/language.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    // The launcher chose the text's language by the same rule.
    ui::installTranslations(ui::desktopLanguage());
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("kelevan-message", "ケレヴァン"),
                    QString::fromLocal8Bit(argv[1]), QMessageBox::Ok);
    if (argc > 2 && argv[2][0] != '\0') box.setInformativeText(QString::fromLocal8Bit(argv[2]));
    box.exec();
    return 0;
}
