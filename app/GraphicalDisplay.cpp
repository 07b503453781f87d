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

std::string Described(const char* name)
{
    const std::string_view value = Variable(name);
    return value.empty() ? std::string(name) + " (unset)"
                         : std::string(name) + " (\"" + std::string(value) + "\")";
}

bool ReachesX11Display()
{
    if (Variable("DISPLAY").empty()) {
        return false;
    }
    // Connects and authenticates as Qt will, so a wrong number or a refused cookie both count.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

bool ReachesWaylandDisplay()
{
    const std::string_view name = Variable("WAYLAND_DISPLAY");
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
bool NamesOtherPlatform()
{
    const std::string_view platform = Variable("QT_QPA_PLATFORM");
    return !platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland");
}

} // namespace

std::optional<std::string> MissingGraphicalDisplay()
{
    if (NamesOtherPlatform() || ReachesX11Display() || ReachesWaylandDisplay()) {
        return std::nullopt;
    }
    return "no graphical display: neither " + Described("DISPLAY") + " nor " +
           Described("WAYLAND_DISPLAY") + " reaches one";
}
