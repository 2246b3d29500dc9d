// Watches a program's windows from outside, through the X server, and times
// them from the moment it is started:
//   first_window_ms  its first window mapped (the window manager has placed it);
//   first_paint_ms   the first pixels drawn into that window (the X Damage
//                    extension reports the first drawing that reaches it);
//   title_paint_ms   with --title NAME: the first pixels drawn into the first
//                    window whose title is NAME.
// Then it waits for the program to end and prints its peak resident memory
// (peak_rss_kb) and CPU seconds (cpu_s). The program's process id comes first
// (pid), so that a script can read its /proc figures and drive it meanwhile.
// Each line is flushed as soon as it is known.
// Usage: kelevan_bench_watch [--title NAME] [--timeout SECONDS] command [args...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

// The Damage requests, sent by hand so as to need no more than libxcb itself.
xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr uint8_t DamageQueryVersion = 0, DamageCreate = 1;
constexpr uint8_t ReportNonEmpty = 3; // one event when the window is first drawn into

bool queryDamageVersion(xcb_connection_t *x) {
    struct {
        uint8_t major, minor;
        uint16_t length;
        uint32_t clientMajor, clientMinor;
    } request{0, 0, 0, 1, 1};
    static const xcb_protocol_request_t protocol = {2, &damageExtension, DamageQueryVersion, 0};
    iovec parts[4];
    parts[2] = {&request, sizeof request};
    parts[3] = {nullptr, 0};
    const unsigned sequence = xcb_send_request(x, XCB_REQUEST_CHECKED, parts + 2, &protocol);
    xcb_generic_error_t *error = nullptr;
    void *reply = xcb_wait_for_reply(x, sequence, &error);
    std::free(error);
    std::free(reply);
    return reply != nullptr;
}

void createDamage(xcb_connection_t *x, xcb_window_t window) {
    struct {
        uint8_t major, minor;
        uint16_t length;
        uint32_t damage, drawable;
        uint8_t level, pad[3];
    } request{0, 0, 0, xcb_generate_id(x), window, ReportNonEmpty, {}};
    static const xcb_protocol_request_t protocol = {2, &damageExtension, DamageCreate, 1};
    iovec parts[4];
    parts[2] = {&request, sizeof request};
    parts[3] = {nullptr, 0};
    // A window gone before the request arrives gives an error event, which is ignored.
    xcb_send_request(x, 0, parts + 2, &protocol);
}

xcb_atom_t atom(xcb_connection_t *x, const char *name) {
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A property's bytes; empty when the window or property is missing.
std::string property(xcb_connection_t *x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1024), nullptr);
    std::string value;
    if (reply)
        value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

struct Known {
    bool mapped = false;
    bool painted = false;
};

} // namespace

int main(int argc, char *argv[]) {
    std::string title;
    double timeout = 60;
    int first = 1;
    for (; first + 1 < argc && argv[first][0] == '-'; first += 2) {
        if (std::strcmp(argv[first], "--title") == 0)
            title = argv[first + 1];
        else if (std::strcmp(argv[first], "--timeout") == 0)
            timeout = std::atof(argv[first + 1]);
        else
            break;
    }
    if (first >= argc || argv[first][0] == '-') {
        std::fprintf(stderr, "usage: %s [--title NAME] [--timeout SECONDS] command [args...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &damageExtension);
    if (!damage || !damage->present || !queryDamageVersion(x)) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        return 2;
    }
    const uint8_t damageNotify = damage->first_event;
    const xcb_atom_t netWmPid = atom(x, "_NET_WM_PID");
    const xcb_atom_t netWmName = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");

    // Every top-level window is created as a child of the root: hear of each
    // before it can be shown, and watch it from then on.
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(x);

    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const pid_t child = fork();
    if (child == 0) {
        // The program ends with its watcher, however the watcher ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(argv[first], argv + first);
        _exit(127);
    }
    std::printf("pid %d\n", int(child));
    std::fflush(stdout);

    std::map<xcb_window_t, Known> windows;
    xcb_window_t firstWindow = XCB_NONE, titleWindow = XCB_NONE;
    bool firstPainted = false, titlePainted = false;
    const auto done = [&] { return firstPainted && (title.empty() || titlePainted); };
    const auto report = [&](const char *what) {
        std::printf("%s %.1f\n", what, since());
        std::fflush(stdout);
    };

    bool ended = false;
    int status = 0;
    rusage usage{};
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!done() && since() < timeout * 1000) {
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            ended = true;
            break;
        }
        if (xcb_connection_has_error(x)) break;
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            poll(&fd, 1, 50);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_window_t w = reinterpret_cast<xcb_create_notify_event_t *>(event)->window;
            windows[w];
            const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(x, w, XCB_CW_EVENT_MASK, &mask);
            createDamage(x, w);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            auto known = windows.find(w);
            // The window manager's frames are windows too: only the program's own count.
            if (known != windows.end() && !known->second.mapped) {
                known->second.mapped = true;
                const std::string pid = property(x, w, netWmPid, XCB_ATOM_CARDINAL);
                uint32_t owner = 0;
                if (pid.size() == 4) std::memcpy(&owner, pid.data(), 4);
                if (owner == uint32_t(child)) {
                    if (firstWindow == XCB_NONE) {
                        firstWindow = w;
                        report("first_window_ms");
                    }
                    if (titleWindow == XCB_NONE && !title.empty() && property(x, w, netWmName, utf8) == title)
                        titleWindow = w;
                }
            }
        } else if (type == damageNotify) {
            // drawable follows response type, level and sequence number
            xcb_window_t w;
            std::memcpy(&w, reinterpret_cast<const char *>(event) + 4, 4);
            auto known = windows.find(w);
            if (known != windows.end() && known->second.mapped && !known->second.painted) {
                known->second.painted = true;
                if (w == firstWindow) {
                    firstPainted = true;
                    report("first_paint_ms");
                }
                if (w == titleWindow) {
                    titlePainted = true;
                    report("title_paint_ms");
                }
            }
        }
        std::free(event);
    }
    if (!done() && !ended) {
        std::fprintf(stderr, "gave up waiting for the windows\n");
        kill(child, SIGTERM);
    }
    xcb_disconnect(x);
    if (!ended && wait4(child, &status, 0, &usage) != child) return 1;
    std::printf("peak_rss_kb %ld\ncpu_s %.3f\n", usage.ru_maxrss,
                double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6);
    std::fflush(stdout);
    return done() ? 0 : 1;
}
