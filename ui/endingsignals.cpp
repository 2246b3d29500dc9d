#include "ui/endingsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the signal handler to the event loop: the handler only writes
// the signal's number into it.
int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t waiting = 0;

void onSignal(int signal) {
    if (waiting) {
        // Asked twice and still not handled (the game is stuck): end as usual.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    waiting = 1;
    const int saved = errno;
    const char number = char(signal);
    (void)!::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

void routeEndingSignals(std::function<void(int)> whenAsked) {
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    static QSocketNotifier *notifier = nullptr;
    delete notifier;
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [whenAsked = std::move(whenAsked)] {
        char number = 0;
        while (::read(pipeEnds[0], &number, 1) == 1) {
            waiting = 0;
            whenAsked(number);
        }
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals) {
        // A signal ignored from the start (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void endBySignal(int signal) {
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    // Blocked signals stay pending: let this one through.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    ::_exit(128 + signal);
}

} // namespace ui
