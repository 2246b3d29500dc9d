// The yardstick: the smallest Qt widget program, one window with one label.
// It shows its window, keeps it up for the given seconds (default: until killed)
// and prints its peak resident memory when it ends by itself.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("ケレヴァン")));
    window.show();
    if (argc > 1) QTimer::singleShot(int(std::atof(argv[1]) * 1000), &app, &QApplication::quit);
    const int rc = app.exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
    return rc;
}
