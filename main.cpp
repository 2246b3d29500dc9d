#include "game/tovek1.h"
#include "ui/appsetup.h"
#include "ui/windowwatch.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    ui::preferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelevan"));
    ui::setUpApplication(app);
    // A window destroyed from outside counts as closed from outside: the game ends.
    ui::watchForDestroyedWindows([] { TOVEK1::QuitGame(); });
    TOVEK1::Main();
}
