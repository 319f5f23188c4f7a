// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// startup_bench <runs> <program> [<program>...]
//
// Start-up as the user sees it: from the moment the program is launched to the moment the
// X server maps its first top-level window. The time is taken here, on the server's own
// notification, so nothing inside the measured program has to cooperate. Run it on a server
// with no window manager: the map then happens at once and is reported on the root window.
//
// Several programs are launched in turn, one run of each per round and in alternating order,
// so that a change in the machine's load while they are measured falls on all of them alike.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMapTimeoutMs = 10000;
// The window's end is awaited only so that its notifications do not leak into the next run.
constexpr int kDestroyTimeoutMs = 3000;

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Waits for the next event until `deadline` (in nowMs() terms); null on timeout or a
// broken connection.
xcb_generic_event_t *nextEvent(xcb_connection_t *connection, double deadline)
{
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            return event;
        }
        if (xcb_connection_has_error(connection)) {
            return nullptr;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            return nullptr;
        }
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        const int ready = poll(&fd, 1, int(std::ceil(left)));
        if (ready < 0 && errno != EINTR) {
            return nullptr;
        }
    }
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    free(reply);
    return result;
}

std::string property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                     xcb_atom_t type)
{
    std::string value;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    if (reply) {
        value.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
        free(reply);
    }
    return value;
}

// What the mapped window is: an error box has the program's title too, so its size and
// its kind (a dialog rather than a normal window) are what tell it from the main window.
std::string describeWindow(xcb_connection_t *connection, xcb_window_t window)
{
    std::string title = property(connection, window, atom(connection, "_NET_WM_NAME"),
                                 atom(connection, "UTF8_STRING"));
    std::string kind = "none";
    const std::string types =
        property(connection, window, atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    if (types.size() >= sizeof(xcb_atom_t)) {
        xcb_atom_t first = XCB_NONE;
        std::memcpy(&first, types.data(), sizeof first);
        xcb_get_atom_name_reply_t *name =
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, first), nullptr);
        if (name) {
            kind.assign(xcb_get_atom_name_name(name), size_t(xcb_get_atom_name_name_length(name)));
            free(name);
        }
    }
    std::string size = "?";
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (geometry) {
        size = std::to_string(geometry->width) + "x" + std::to_string(geometry->height);
        free(geometry);
    }
    return "size=" + size + " type=" + kind + " title=\"" + title + "\"";
}

pid_t launch(const char *program, const char *workingDirectory)
{
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    // The program must find its data beside itself, not in the folder it is started from.
    if (chdir(workingDirectory) != 0) {
        _exit(126);
    }
    const int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
        dup2(devnull, STDIN_FILENO);
        if (!getenv("STARTUP_BENCH_VERBOSE")) {
            dup2(devnull, STDOUT_FILENO);
        }
    }
    execl(program, program, static_cast<char *>(nullptr));
    _exit(127);
}

// Kills and reaps the child; returns its wait status.
int finish(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    const double deadline = nowMs() + 5000;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
            return status;
        }
        if (nowMs() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return status;
        }
        usleep(2000);
    }
}

double percentile(std::vector<double> sorted, double p)
{
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the figure is one that was actually measured.
    const size_t rank = size_t(std::ceil(p * double(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// One launch; the milliseconds to the first map, or a negative number when there was none.
double runOnce(xcb_connection_t *connection, xcb_window_t root, const char *program,
               const char *workingDirectory, std::string *description)
{
    // Anything left over from an earlier run is not this program's map.
    while (xcb_generic_event_t *stale = xcb_poll_for_event(connection)) {
        free(stale);
    }

    const double start = nowMs();
    const pid_t pid = launch(program, workingDirectory);
    if (pid < 0) {
        std::perror("fork");
        return -1;
    }

    double mapped = -1;
    xcb_window_t window = XCB_NONE;
    const double deadline = start + kMapTimeoutMs;
    while (xcb_generic_event_t *event = nextEvent(connection, deadline)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            // Override-redirect windows are pop-ups and tool tips, not the program's window.
            if (map->event == root && !map->override_redirect) {
                mapped = nowMs() - start;
                window = map->window;
            }
        }
        free(event);
        if (window != XCB_NONE) {
            break;
        }
    }

    if (window != XCB_NONE && description) {
        *description = describeWindow(connection, window);
    }
    const int status = finish(pid);
    if (window == XCB_NONE) {
        if (WIFEXITED(status)) {
            std::fprintf(stderr, "startup_bench: %s exited with %d before mapping a window\n",
                         program, WEXITSTATUS(status));
        } else {
            std::fprintf(stderr, "startup_bench: %s mapped no window within %d ms\n", program,
                         kMapTimeoutMs);
        }
        return -1;
    }

    const double destroyDeadline = nowMs() + kDestroyTimeoutMs;
    while (xcb_generic_event_t *event = nextEvent(connection, destroyDeadline)) {
        const uint8_t type = event->response_type & 0x7f;
        const bool gone = type == XCB_DESTROY_NOTIFY &&
                          reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == window;
        free(event);
        if (gone) {
            break;
        }
    }
    return mapped;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: startup_bench <runs> <program> [<program>...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<const char *> programs(argv + 2, argv + argc);
    for (const char *program : programs) {
        if (access(program, X_OK) != 0) {
            std::fprintf(stderr, "startup_bench: %s: %s\n", program, std::strerror(errno));
            return 2;
        }
    }

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_bench: cannot connect to the X server \"%s\"\n",
                     getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;

    // Only one client may select SubstructureRedirect; SubstructureNotify is shared, so this
    // works beside anything else on the display, though a window manager would delay the map.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error = xcb_request_check(
        connection,
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::fprintf(stderr, "startup_bench: cannot watch the root window (X error %d)\n",
                     error->error_code);
        free(error);
        return 1;
    }

    char workingDirectory[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(workingDirectory)) {
        std::perror("startup_bench: mkdtemp");
        return 1;
    }
    const auto fail = [&workingDirectory] {
        rmdir(workingDirectory);
        return 1;
    };

    // The first launch fills the disk and font caches; it is shown but not counted.
    const size_t count = programs.size();
    std::vector<std::string> descriptions(count);
    std::vector<double> warmUps(count);
    for (size_t p = 0; p < count; ++p) {
        warmUps[p] = runOnce(connection, root, programs[p], workingDirectory, &descriptions[p]);
        if (warmUps[p] < 0) {
            return fail();
        }
    }

    std::vector<std::vector<double>> times(count);
    for (int i = 0; i < runs; ++i) {
        for (size_t k = 0; k < count; ++k) {
            const size_t p = i % 2 == 0 ? k : count - 1 - k;
            const double ms = runOnce(connection, root, programs[p], workingDirectory, nullptr);
            if (ms < 0) {
                return fail();
            }
            times[p].push_back(ms);
        }
    }
    rmdir(workingDirectory);
    xcb_disconnect(connection);

    for (size_t p = 0; p < count; ++p) {
        const std::vector<double> &t = times[p];
        std::printf("program: %s\n", programs[p]);
        std::printf("window: %s\n", descriptions[p].c_str());
        std::printf("warm-up run: %.1f ms (not counted)\n", warmUps[p]);
        std::printf("runs: %d\n", runs);
        std::printf("min_ms=%.1f median_ms=%.1f p90_ms=%.1f max_ms=%.1f\n",
                    *std::min_element(t.begin(), t.end()), percentile(t, 0.5), percentile(t, 0.9),
                    *std::max_element(t.begin(), t.end()));
    }
    return 0;
}
