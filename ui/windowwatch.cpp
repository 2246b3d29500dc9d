#include "ui/windowwatch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstring>

namespace ui {

namespace {

// The X protocol's DestroyNotify event: its code, and where the destroyed
// window's id stands in the 32-byte event.
constexpr std::uint8_t DestroyNotify = 17;
constexpr std::size_t DestroyedWindowOffset = 8;

class DestroyedWindowFilter : public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowFilter(std::function<void()> whenDestroyed)
        : whenDestroyed_(std::move(whenDestroyed)) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (told_ || eventType != "xcb_generic_event_t") return false;
        const auto *event = static_cast<const std::uint8_t *>(message);
        // The top bit tells an event another client sent.
        if ((event[0] & 0x7f) != DestroyNotify) return false;
        std::uint32_t destroyed = 0;
        std::memcpy(&destroyed, event + DestroyedWindowOffset, sizeof destroyed);
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            // A window the game destroyed itself has no native window any more.
            if (!window->handle() || window->winId() != destroyed) continue;
            told_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), whenDestroyed_);
            break;
        }
        return false;
    }

private:
    std::function<void()> whenDestroyed_;
    bool told_ = false;
};

} // namespace

void watchForDestroyedWindows(std::function<void()> whenDestroyed) {
    // One for the whole process, kept to its end: the filter unregisters
    // itself only while the application still exists.
    static DestroyedWindowFilter *filter = nullptr;
    if (filter) QCoreApplication::instance()->removeNativeEventFilter(filter);
    delete filter;
    filter = new DestroyedWindowFilter(std::move(whenDestroyed));
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

} // namespace ui
