/*
 * Implements the test platform as a list of timed actions kept sorted by time, plus recorders with
 * queued answers for boxes and sounds. processEvents moves the virtual clock only as far as the
 * next scheduled action, screen-timer tick or requested wait. The constructor installs the fake
 * and the destructor undoes it, so the fake is in force exactly while an instance lives.
 */
#include "fakeplatform.h"

#include "core/narrow.h"
#include "ui/appsetup.h"
#include "ui/controls.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

FakePlatform::FakePlatform() {
    ui::installPlatform(this);
    ui::Timer::setExternallyDriven(true);
}

FakePlatform::~FakePlatform() {
    ui::installPlatform(nullptr);
    ui::Timer::setExternallyDriven(false);
}

void FakePlatform::at(double time, std::function<void()> action) {
    scheduled_.push_back({time, std::move(action)});
    // The stable sort keeps actions set for the same time in the order they were added.
    std::stable_sort(scheduled_.begin(), scheduled_.end(),
                     [](const Scheduled &a, const Scheduled &b) { return a.time < b.time; });
}

double FakePlatform::clock() {
    // fmod keeps the sign of its argument, so a negative result is lifted into 0..86400. For
    // example, now 3600 with offset -7200 gives -3600, which reads as 82800.
    const double t = std::fmod(now + clockOffset, 86400.0);
    return t < 0 ? t + 86400.0 : t;
}

void FakePlatform::advanceTo(double time) {
    // Timers tick at their own moments on the way; the clock is moved first, so a
    // tick handler reads the time of its tick.
    for (;;) {
        const double tick = ui::Timer::secondsToNextTick();
        // The 1e-9 lets a tick landing on the target within rounding still fire here. Example: now
        // 100, ticks every 0.25 s, target 100.6: ticks run at 100.25 and 100.5, then the last 0.1
        // s is advanced without a tick.
        if (tick < 0 || now + tick > time + 1e-9) break;
        now += tick;
        ui::Timer::advanceAll(tick);
        QCoreApplication::processEvents();
    }
    if (time > now) {
        const double rest = time - now;
        now = time;
        ui::Timer::advanceAll(rest);
    }
}

void FakePlatform::processEvents(double maxWait) {
    ++processEventsCalls;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    // Only a wait for the player (negative maxWait) gives onPlayerTurn the first move. If she
    // acted, the clock stays put.
    if (maxWait < 0 && onPlayerTurn && onPlayerTurn()) {
        QCoreApplication::processEvents();
        return;
    }

    // Sleep as the real platform would: until the next thing happens.
    double until = maxWait >= 0 ? now + maxWait : -1;
    if (!scheduled_.empty() && (until < 0 || scheduled_.front().time < until))
        until = std::max(now, scheduled_.front().time);
    if (const double tick = ui::Timer::secondsToNextTick(); tick >= 0 && (until < 0 || now + tick < until))
        until = now + tick;

    if (until < 0) {
        // More than 1000 idle calls in a row, with no timed wait between them, count as a game
        // that never moves on.
        if (!onIdle || ++idleWithoutProgress_ > 1000)
            throw WaitsForever("the game waits for the player, and no one is there");
        onIdle();
        QCoreApplication::processEvents();
        return;
    }
    idleWithoutProgress_ = 0;
    advanceTo(until);
    // Each action is taken off the list before it runs, so an action may schedule more without
    // disturbing this loop.
    while (!scheduled_.empty() && scheduled_.front().time <= now + 1e-9) {
        auto action = std::move(scheduled_.front().action);
        scheduled_.erase(scheduled_.begin());
        action();
    }
    QCoreApplication::processEvents();
}

void FakePlatform::endProgram() {
    ended = true;
    throw ui::ProgramEnded{};
}

int FakePlatform::messageBox(const QString &prompt, int style, const QString &title,
                             const QStringList &buttonTexts) {
    messageBoxes.append({prompt, style, title, buttonTexts});
    // Queued answers are used in order. With none left, DefaultButton2 in style picks the set's
    // second button, otherwise its first.
    if (!messageBoxAnswers.empty()) {
        const int answer = messageBoxAnswers.front();
        messageBoxAnswers.pop_front();
        return answer;
    }
    const bool second = style & ui::mb::DefaultButton2;
    switch (style & 0x7) {
    case ui::mb::OkCancel:
        return second ? ui::mb::Cancel : ui::mb::Ok;
    case ui::mb::YesNo:
        return second ? ui::mb::No : ui::mb::Yes;
    case ui::mb::RetryCancel:
        return second ? ui::mb::Cancel : ui::mb::Retry;
    default:
        return ui::mb::Ok;
    }
}

QString FakePlatform::inputBox(const QString &prompt, const QString &title) {
    inputBoxes.append({prompt, title});
    if (inputBoxAnswers.empty()) return QString();
    const QString answer = inputBoxAnswers.front();
    inputBoxAnswers.pop_front();
    return answer;
}

void FakePlatform::playSound(const QString &fileName, unsigned flags) {
    sounds.append({fileName, flags, now});
}

QString FakePlatform::toNarrow(const QString &text) {
    return ui::narrowFullWidth(text);
}

void setUpTestApplication(ui::Language language) {
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) ui::setUpApplication(*app);
    ui::useLanguage(language);
}
