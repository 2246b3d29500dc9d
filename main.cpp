#include "game/doublesize.h"
#include "game/music.h"
#include "game/tovek1.h"
#include "ui/appsetup.h"
#include "ui/endingsignals.h"
#include "ui/exitpolicy.h"
#include "ui/windowwatch.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char *argv[]) {
    // However the desktop ends the game, a ranking the player has been shown is
    // written first: Qt's exit() when the display goes away...
    ui::beforeExit([] { TOVEK1::SaveWithoutAsking(); });
    ui::preferX11();
    if (game::doubleSizeAsked(argc, argv)) game::chooseDoubleSize(argv[0]);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelevan"));
    ui::setUpApplication(app);
    game::takeMusicArguments(app.arguments());
    game::installMusicKey();
    // ...a logout or shutdown, the terminal closed, Ctrl+C...
    ui::routeEndingSignals([](int signal) {
        TOVEK1::SaveWithoutAsking();
        ui::endBySignal(signal);
    });
    // ...a session manager asking programs to save before it logs out...
    QObject::connect(&app, &QGuiApplication::commitDataRequest,
                     [](QSessionManager &) { TOVEK1::SaveWithoutAsking(); });
    // ...and a window destroyed from outside, which counts as closed from outside.
    ui::watchForDestroyedWindows([] { TOVEK1::EndWithoutAsking(); });
    TOVEK1::Main();
}
