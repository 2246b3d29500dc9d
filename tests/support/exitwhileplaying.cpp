// Plays a wave file through the game's sound player and, once told on its
// standard input, calls exit() from the main thread, as Qt does when the
// display goes away. The exit handler made first runs last, after every static
// destructor, the sound library's among them: it says so, and lingers there as
// a slow exit does, so that a sound thread still running in the torn-down
// statics shows every time. With --leak it first loses a block of memory, which
// a build with LeakSanitizer must report however the process ends.
#include "ui/platform.h"
#include "ui/soundplayer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
void linger() {
    std::fputs("torn down\n", stdout);
    std::fflush(stdout);
    ::usleep(300 * 1000);
}

[[gnu::noinline]] void loseMemory() {
    char *block = new char[4000];
    std::memset(block, 1, 4000);
    // Kept from the optimiser, then forgotten.
    asm volatile("" : : "r"(block) : "memory");
}
} // namespace

int main(int argc, char *argv[]) {
    std::atexit(linger);
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() > 2) return 2;
    if (arguments.contains(QStringLiteral("--leak"))) loseMemory();
    static auto *player = new ui::SoundPlayer;
    player->play(arguments.last(), ui::snd::Async);
    QSocketNotifier told(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&told, &QSocketNotifier::activated, [] { std::exit(1); });
    return app.exec();
}
