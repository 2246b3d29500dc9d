#include "ui/keyboardowner.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ui {

namespace {

bool inGame = true;
// The game closed or hid the window that had the keyboard: losing it then is
// no sign that the player went elsewhere.
bool handingOver = false;

// The windows that ask for attention until the player comes to them.
QList<QPointer<QWidget>> &asking() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The X11 urgency hint (ICCCM), which Qt leaves alone: GNOME and KDE show it
// on the window's taskbar entry or as a notification, and not every window
// manager shows the window state Qt sets instead.
void setUrgency(QWidget &window, bool urgent) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window.windowHandle()) return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    // flags, input, initial state, icon pixmap, icon window, icon x and y, icon mask, window group
    std::uint32_t hints[9] = {};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const int words = std::min(xcb_get_property_value_length(reply) / 4, 9);
        if (words > 0) std::memcpy(hints, xcb_get_property_value(reply), std::size_t(words) * 4);
        std::free(reply);
    }
    constexpr std::uint32_t UrgencyHint = 1u << 8;
    hints[0] = urgent ? hints[0] | UrgencyHint : hints[0] & ~UrgencyHint;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9,
                        hints);
    xcb_flush(connection);
}

void followTheKeyboard() {
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *now) {
        if (now)
            inGame = true;
        else if (!handingOver)
            inGame = false;
        handingOver = false;
        // She came to a window that asked for her: it asks no more.
        asking().removeIf([now](const QPointer<QWidget> &window) {
            if (window && now && window->windowHandle() != now) return false;
            if (window) setUrgency(*window, false);
            return true;
        });
    });
}

// Tells windowGoing when a box closes: the keyboard it had goes back to the game.
class BoxWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Hide)
            if (auto *box = qobject_cast<QWidget *>(watched)) windowGoing(*box);
        return false;
    }
};

// Asks for attention once the window system shows `window`: a window manager
// reads the request only from a window it manages, not before.
void alertWhenShown(QWidget &window) {
    auto *wait = new QTimer(&window);
    wait->setInterval(20);
    QObject::connect(wait, &QTimer::timeout, &window, [&window, wait, tries = 0]() mutable {
        const QWindow *handle = window.windowHandle();
        if (handle && handle->isExposed()) {
            QApplication::alert(&window);
            setUrgency(window, true);
            asking().append(&window);
        }
        if ((handle && handle->isExposed()) || ++tries > 100 || !window.isVisible()) {
            wait->stop();
            wait->deleteLater();
        }
    });
    wait->start();
}

} // namespace

bool playerIsInTheGame() {
    followTheKeyboard();
    return inGame;
}

void showWindow(QWidget &window) {
    const bool take = playerIsInTheGame();
    // Shown without taking the keyboard, a window tells the window manager
    // not to give it either.
    window.setAttribute(Qt::WA_ShowWithoutActivating, !take);
    window.show();
    if (take) {
        window.raise();
        window.activateWindow();
    } else {
        alertWhenShown(window);
    }
}

void prepareBox(QWidget &box) {
    box.setAttribute(Qt::WA_ShowWithoutActivating, !playerIsInTheGame());
    box.installEventFilter(new BoxWatch(&box));
}

void alertForBox(QWidget &box) {
    if (box.testAttribute(Qt::WA_ShowWithoutActivating)) alertWhenShown(box);
}

void windowGoing(QWidget &window) {
    followTheKeyboard();
    if (window.isActiveWindow()) handingOver = true;
}

} // namespace ui
