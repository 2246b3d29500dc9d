#include "game/tovek1.h"
#include "ui/appsetup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    ui::preferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelevan"));
    ui::setUpApplication(app);
    TOVEK1::Main();
}
