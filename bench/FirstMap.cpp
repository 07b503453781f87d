// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Starts a program on the X display and prints the milliseconds from its start to the first
// top-level window the window manager maps, then ends it. A window manager that frames windows
// maps the frame once the program has asked for its window to be shown, so the root window hears
// of that frame first.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int GiveUpMilliseconds = 20000;

bool ProgramEnded(pid_t program)
{
    int status = 0;
    return waitpid(program, &status, WNOHANG) == program;
}

void EndProgram(pid_t program)
{
    kill(program, SIGTERM);
    int status = 0;
    waitpid(program, &status, 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display) != 0) {
        std::fprintf(stderr, "%s: cannot reach the X display\n", argv[0]);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    // Substructure events on the root tell of its children being mapped; nothing else here
    // takes them, the window manager's redirection being a different mask.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        display, xcb_change_window_attributes_checked(display, root, XCB_CW_EVENT_MASK, &mask));
    if (error != nullptr) {
        std::fprintf(stderr, "%s: cannot watch the root window\n", argv[0]);
        std::free(error);
        return 1;
    }

    const Clock::time_point start = Clock::now();
    pid_t program = 0;
    if (posix_spawn(&program, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "%s: cannot start %s\n", argv[0], argv[1]);
        return 1;
    }
    pollfd events{.fd = xcb_get_file_descriptor(display), .events = POLLIN, .revents = 0};
    while (Clock::now() - start < std::chrono::milliseconds(GiveUpMilliseconds)) {
        while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
            xcb_poll_for_event(display), &std::free}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
                continue;
            }
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect != 0) {
                continue;
            }
            const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
            std::printf("%.2f\n", elapsed.count());
            EndProgram(program);
            return 0;
        }
        if (ProgramEnded(program)) {
            std::fprintf(stderr, "%s: %s ended before it mapped a window\n", argv[0], argv[1]);
            return 1;
        }
        poll(&events, 1, 50);
    }
    std::fprintf(stderr, "%s: %s mapped no window in %d ms\n", argv[0], argv[1],
                 GiveUpMilliseconds);
    EndProgram(program);
    return 1;
}
