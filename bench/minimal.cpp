// The yardstick: the smallest Qt widget program, one window with one label.
// Its window is first painted without text, as the game's first window (the
// opening demo) is, and the label is laid out right after that paint: so the
// start-up figures compare like with like, and the memory figure still holds
// one face. It keeps the window up for the given seconds (default: until
// killed) and prints its peak resident memory when it ends by itself.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <sys/resource.h>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        if (labelled) return;
        labelled = true;
        QTimer::singleShot(0, this, [this] {
            auto *label = new QLabel(QStringLiteral("ケレヴァン"));
            layout.addWidget(label);
            label->show();
        });
    }

private:
    QVBoxLayout layout{this};
    bool labelled = false;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Window window;
    window.resize(240, 120);
    window.show();
    if (argc > 1) QTimer::singleShot(int(std::atof(argv[1]) * 1000), &app, &QApplication::quit);
    const int rc = app.exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
    return rc;
}
