#include "game/doublesize.h"

#include "core/doublesize.h"
#include "fight/form1.h"
#include "fight/form5.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form7.h"
#include "ui/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>

namespace game {

namespace {

// The largest client area of the game's framed windows at factor 1, in pixels.
QSize largestClient() {
    QSize largest;
    for (const ui::FormDef &def :
         {form1Definition(), form4Definition(), form5Definition(), form6Definition(), form7Definition()})
        largest = largest.expandedTo(QSize(ui::toPixels(def.clientWidth), ui::toPixels(def.clientHeight)));
    return largest;
}

} // namespace

bool doubleSizeAsked(int argc, char **argv) {
    return std::any_of(argv + 1, argv + argc,
                       [](const char *arg) { return std::strcmp(arg, "--double") == 0; });
}

void chooseDoubleSize(char *program) {
    double desktop = 1;
    QSize room;
    {
        int argc = 1;
        char *argv[] = {program, nullptr};
        const QGuiApplication look(argc, argv);
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        desktop = screen->devicePixelRatio();
        room = screen->availableGeometry().size() * desktop;
    }
    // A usual frame: a title bar and thin borders, drawn at the desktop's size.
    const QSize frame = QSize(2, 31) * desktop;
    const int factor = doubleSizeFactor(desktop, room, largestClient(), frame);
    // Qt multiplies the screen's own factor by this one (with any the player
    // set herself, which the look above included).
    bool set = false;
    const double own = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((set && own > 0 ? own : 1) * factor / desktop, 'g', 17));
}

} // namespace game
