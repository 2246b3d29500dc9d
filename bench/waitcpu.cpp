// Milliseconds of CPU per wall second while the game waits: a timed pause (WaitSeconds)
// and a window wait (the flow's "wait while visible"), each against the busy
// polling loop that processes events and checks again at once.
// Usage: kelevan_waitcpu [seconds per measurement, default 3]
#include "figures.h"
#include "game/tovek1.h"
#include "ui/appsetup.h"
#include "ui/form.h"
#include "ui/platform.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <ctime>
#include <functional>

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

// CPU seconds of all the process's threads, read to the nanosecond.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// In milliseconds of CPU per wall second.
double cpuPerWallSecond(const std::function<void()> &wait) {
    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    wait();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return (cpuSeconds() - cpu0) * 1000 / wall;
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

    printFigure("pause_cpu_ms_per_s", pause);
    printFigure("busy_pause_cpu_ms_per_s", busyPause);
    printFigure("window_cpu_ms_per_s", window);
    printFigure("busy_window_cpu_ms_per_s", busyWindow);
    return 0;
}
