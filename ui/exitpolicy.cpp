#include "ui/exitpolicy.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KELEVAN_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KELEVAN_LEAK_CHECK 1
#endif
#ifdef KELEVAN_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace ui {

namespace {

// Allocated once and never freed: it must outlive every static destructor.
std::mutex stepsMutex;
std::vector<std::function<void()>> &steps() {
    static auto *list = new std::vector<std::function<void()>>;
    return *list;
}

void endNow(int status, void *) {
    std::vector<std::function<void()>> toRun;
    {
        const std::lock_guard lock(stepsMutex);
        toRun.swap(steps());
    }
    for (const auto &step : toRun)
        step();
    toRun.clear();
#ifdef KELEVAN_LEAK_CHECK
    // The check LeakSanitizer would make at the end; it ends the process with
    // an error when it finds a leak.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    ::_exit(status);
}

// The objects of the thread that calls exit() are destroyed before any static
// object and before the exit handlers run, whenever they were made: so this
// one, made at the first step, puts the end in place as the first handler of
// all, with exit()'s status, however many statics the libraries make later.
struct Guard {
    ~Guard() { ::on_exit(endNow, nullptr); }
};

} // namespace

void beforeExit(std::function<void()> step) {
    static thread_local Guard guard;
    (void)&guard;
    const std::lock_guard lock(stepsMutex);
    steps().push_back(std::move(step));
}

} // namespace ui
