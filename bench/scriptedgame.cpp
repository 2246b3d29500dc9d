// Peak resident memory of a whole game: the real program from the opening demo
// through five won matches, the ranking and back to the title, played by the
// test player on the virtual clock (so it takes a second, not ten minutes).
// Run it in an empty folder; it writes TOVEK.TXT there.
#include "fakeplatform.h"
#include "game/tovek1.h"
#include "scriptedplayer.h"
#include "ui/appsetup.h"

#include <QApplication>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    FakePlatform fake;
    Player player(fake, {Game{.name = QStringLiteral("Pia"), .defence = QStringLiteral("102")}});
    const bool ended = runProgram();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_kb %ld\nmatches %lld\n", usage.ru_maxrss,
                static_cast<long long>(player.matches.size()));
    return ended && player.rankings.size() == 1 ? 0 : 1;
}
