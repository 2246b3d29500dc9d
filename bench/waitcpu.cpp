// CPU seconds per wall second while the game waits: a timed pause (WaitSeconds)
// and a window wait (the flow's "wait while visible"), each against the busy
// polling loop that processes events and checks again at once.
// Usage: kelevan_waitcpu [seconds per measurement, default 3]
#include "game/tovek1.h"
#include "ui/appsetup.h"
#include "ui/form.h"
#include "ui/platform.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

class BenchWindow : public ui::Form {
public:
    BenchWindow()
        : ui::Form({.name = QStringLiteral("Bench"),
                    .caption = QStringLiteral("wait"),
                    .border = ui::Border::FixedSingle,
                    .clientWidth = 3000,
                    .clientHeight = 1500}) {}
};

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double cpuPerWallSecond(const std::function<void()> &wait) {
    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    wait();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return (cpuSeconds() - cpu0) / wall;
}

// The window hides itself after `seconds`, as a screen's own handler would.
void hideLater(double seconds) {
    QTimer::singleShot(int(seconds * 1000), [] { ui::form<BenchWindow>().Hide(); });
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    ui::Platform &p = ui::platform();

    const double pause = cpuPerWallSecond([&] { TOVEK1::WaitSeconds(seconds); });
    const double busyPause = cpuPerWallSecond([&] {
        const double start = p.clock();
        while (p.clock() - start < seconds)
            QCoreApplication::processEvents();
    });

    ui::form<BenchWindow>().Show();
    hideLater(seconds);
    const double window = cpuPerWallSecond([] { ui::waitWhileVisible<BenchWindow>(); });
    ui::form<BenchWindow>().Show();
    hideLater(seconds);
    const double busyWindow = cpuPerWallSecond([] {
        while (ui::form<BenchWindow>().Visible())
            QCoreApplication::processEvents();
    });
    ui::unload<BenchWindow>();

    std::printf("pause_cpu %.4f\nbusy_pause_cpu %.4f\nwindow_cpu %.4f\nbusy_window_cpu %.4f\n", pause,
                busyPause, window, busyWindow);
    return 0;
}
