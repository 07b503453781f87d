// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "GraphicalDisplay.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The value given last to one of Qt's options, read as Qt's own loops over argv read it: the
// option a whole argument, after one dash or two, and its value the next argument. Empty when
// the option is not given.
std::string_view LastValueOf(std::string_view option, int argc, const char* const* argv)
{
    std::string_view value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument.starts_with('-') && argument.substr(1) == option) {
            value = argv[++i];
        }
    }
    return value;
}

// A display's name and where it came from, a variable or an option.
struct DisplayName {
    std::string_view source;
    std::string_view name;
};

std::string Described(const DisplayName& display)
{
    const std::string source(display.source);
    return display.name.empty() ? source + " (unset)"
                                : source + " (\"" + std::string(display.name) + "\")";
}

// Qt's X11 platform takes -display in place of DISPLAY.
DisplayName X11Display(int argc, const char* const* argv)
{
    if (const std::string_view given = LastValueOf("display", argc, argv); !given.empty()) {
        return {"-display", given};
    }
    return {"DISPLAY", Variable("DISPLAY")};
}

bool ReachesX11Display(const DisplayName& display)
{
    if (display.name.empty()) {
        return false;
    }
    // Connects and authenticates as Qt will, so a wrong number or a refused cookie both count.
    xcb_connection_t* connection = xcb_connect(std::string(display.name).c_str(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

bool ReachesWaylandDisplay(const DisplayName& display)
{
    const std::string_view name = display.name;
    if (name.empty()) {
        return false;
    }
    // A relative name lives in XDG_RUNTIME_DIR, as the Wayland client library looks for it.
    std::string path(name);
    if (!name.starts_with('/')) {
        const std::string_view runtimeDir = Variable("XDG_RUNTIME_DIR");
        if (runtimeDir.empty()) {
            return false;
        }
        path = std::string(runtimeDir) + "/" + path;
    }
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return false;
    }
    const bool reached =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socketFd);
    return reached;
}

// A platform chosen by name that is not a desktop session (offscreen, vnc, ...) is Qt's to reach.
// Qt takes the last -platform on the command line in place of QT_QPA_PLATFORM.
bool NamesOtherPlatform(int argc, const char* const* argv)
{
    std::string_view platform = LastValueOf("platform", argc, argv);
    if (platform.empty()) {
        platform = Variable("QT_QPA_PLATFORM");
    }
    return !platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland");
}

} // namespace

std::optional<std::string> MissingGraphicalDisplay(int argc, const char* const* argv)
{
    if (NamesOtherPlatform(argc, argv)) {
        return std::nullopt;
    }
    const DisplayName x11 = X11Display(argc, argv);
    const DisplayName wayland{"WAYLAND_DISPLAY", Variable("WAYLAND_DISPLAY")};
    if (ReachesX11Display(x11) || ReachesWaylandDisplay(wayland)) {
        return std::nullopt;
    }
    return "no graphical display: neither " + Described(x11) + " nor " + Described(wayland) +
           " reaches one";
}
