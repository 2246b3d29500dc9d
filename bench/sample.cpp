// What a running process costs while it waits, read from outside over a window
// of wall time:
//   cpu_ms_per_s   CPU time of all its threads per wall second, in milliseconds,
//                  read in nanoseconds from the process's CPU-time clock (the
//                  clock ticks of /proc/<pid>/stat are 10 ms, too coarse for a
//                  program that sleeps);
//   wakeups_per_s  voluntary context switches of all its threads per second:
//                  each is a sleep that ends in a wake-up. Counted per thread
//                  from /proc/<pid>/task/*/status, so a thread that ends within
//                  the window takes its count with it.
// Usage: kelevan_bench_sample PID SECONDS
#include "figures.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/types.h>
#include <thread>

namespace {

// Voluntary context switches of each of the process's threads, by thread id.
std::map<std::string, long long> voluntarySwitches(pid_t pid) {
    std::map<std::string, long long> counts;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        std::string key;
        long long value = 0;
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:" && status >> value) {
                counts[task.path().filename()] = value;
                break;
            }
            status.ignore(1 << 16, '\n');
        }
    }
    return counts;
}

bool cpuNanoseconds(clockid_t clock, long long &ns) {
    timespec t{};
    if (clock_gettime(clock, &t) != 0) return false;
    ns = t.tv_sec * 1000000000LL + t.tv_nsec;
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PID SECONDS\n", argv[0]);
        return 2;
    }
    const pid_t pid = pid_t(std::atoi(argv[1]));
    const double seconds = std::atof(argv[2]);
    clockid_t clock;
    long long cpu0 = 0, cpu1 = 0;
    if (clock_getcpuclockid(pid, &clock) != 0 || !cpuNanoseconds(clock, cpu0)) {
        std::fprintf(stderr, "no process %d\n", int(pid));
        return 1;
    }
    const auto switches0 = voluntarySwitches(pid);
    const auto wall0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto switches1 = voluntarySwitches(pid);
    const bool alive = cpuNanoseconds(clock, cpu1);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    if (!alive || switches1.empty()) {
        std::fprintf(stderr, "process %d ended within the window\n", int(pid));
        return 1;
    }
    long long wakeups = 0;
    for (const auto &[thread, count] : switches1) {
        const auto before = switches0.find(thread);
        wakeups += count - (before == switches0.end() ? 0 : before->second);
    }
    printFigure("cpu_ms_per_s", double(cpu1 - cpu0) / 1e6 / wall);
    printFigure("wakeups_per_s", double(wakeups) / wall);
    return 0;
}
