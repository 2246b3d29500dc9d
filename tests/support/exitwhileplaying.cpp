// Plays a wave file through the game's sound player and, once told on its
// standard input, calls exit() from the main thread, as Qt does when the
// display goes away. The exit handler made first runs last, after every static
// destructor, the sound library's among them: it says so, and lingers there as
// a slow exit does, so that a sound thread still running in the torn-down
// statics shows every time.
#include "ui/platform.h"
#include "ui/soundplayer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
void linger() {
    std::fputs("torn down\n", stdout);
    std::fflush(stdout);
    ::usleep(300 * 1000);
}
} // namespace

int main(int argc, char *argv[]) {
    std::atexit(linger);
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    static auto *player = new ui::SoundPlayer;
    player->play(QString::fromLocal8Bit(argv[1]), ui::snd::Async);
    QSocketNotifier told(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&told, &QSocketNotifier::activated, [] { std::exit(1); });
    return app.exec();
}
