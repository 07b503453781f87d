# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""A private desktop and the accessibility bus a screen reader listens on: an X server on a free
display with a window manager, or a headless Wayland compositor in a runtime folder of its own.
Needs a D-Bus session bus (run under dbus-run-session)."""

import os
import re
import select
import shutil
import socket
import subprocess
import tempfile
from pathlib import Path

from polling import wait_for

ACCESSIBILITY_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class DesktopError(RuntimeError):
    pass


class StartedProcesses:
    """Processes that start() starts into self.processes, and that stop() ends, the last first,
    also when start() fails part way; used as a context manager."""

    def __init__(self):
        self.processes = []

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        raise NotImplementedError

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes.clear()


class Desktop(StartedProcesses):
    """What both desktops share; a subclass names the programs it needs and starts its display."""

    programs = ()

    def __init__(self, log_dir, width, height):
        super().__init__()
        self.log_dir = Path(log_dir)
        self.width = width
        self.height = height

    def start(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            raise DesktopError("no D-Bus session bus: run the test under dbus-run-session")
        for program in (*self.programs, ACCESSIBILITY_BUS_LAUNCHER):
            if shutil.which(program) is None:
                raise DesktopError(f"{program} is missing: install the packages of e2e_packages")
        self.log_dir.mkdir(parents=True, exist_ok=True)
        self._start_display()
        self._start_accessibility_bus()

    def _spawn(self, name, command, **options):
        log = open(self.log_dir / f"{name}.log", "wb")
        process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, **options)
        log.close()
        self.processes.append(process)
        return process

    def _log_of(self, name):
        return (self.log_dir / f"{name}.log").read_text(errors="replace").strip()

    def _start_accessibility_bus(self):
        launcher = self._spawn("at-spi", [ACCESSIBILITY_BUS_LAUNCHER, "--launch-immediately"])

        def bus_up():
            if launcher.poll() is not None:
                raise DesktopError("the accessibility bus ended:\n" + self._log_of("at-spi"))
            # Asking the bus itself, since a call to org.a11y.Bus would start a second launcher.
            query = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.a11y.Bus"], capture_output=True, text=True)
            return "boolean true" in query.stdout

        wait_for(bus_up, "the accessibility bus")


class XDesktop(Desktop):
    """An X server on a free display, under the openbox window manager."""

    programs = ("Xvfb", "openbox")

    def _start_display(self):
        self._start_x_server()
        self._start_window_manager()

    def _start_x_server(self):
        # -displayfd lets the server pick a free display and write its number to the pipe.
        # -noreset: by default the server resets when its last client leaves, and a client
        # that connects during the reset is dropped; the readiness probe below is such a
        # last client, and the window manager would be the dropped one.
        read_end, write_end = os.pipe()
        server = self._spawn(
            "xvfb",
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
             "-screen", "0", f"{self.width}x{self.height}x24"],
            pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as display_pipe:
            ready, _, _ = select.select([display_pipe], [], [], 30)
            number = display_pipe.readline().strip() if ready else ""
        if not number.isdigit():
            try:
                status = f"exit status {server.wait(timeout=10)}"
            except subprocess.TimeoutExpired:
                status = "named no display"
            raise DesktopError(f"the X server did not start ({status}):\n" + self._log_of("xvfb"))
        os.environ["DISPLAY"] = f":{number}"

        def answering():
            if server.poll() is not None:
                raise DesktopError(f"the X server on :{number} ended with status "
                                   f"{server.returncode}:\n" + self._log_of("xvfb"))
            return subprocess.run(["xprop", "-root", "-len", "0"],
                                  capture_output=True).returncode == 0

        wait_for(answering, f"the X server on :{number} to answer")

    def _start_window_manager(self):
        manager = self._spawn("openbox", ["openbox", "--sm-disable"])

        def managing():
            if manager.poll() is not None:
                raise DesktopError("the window manager ended:\n" + self._log_of("openbox"))
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                   capture_output=True, text=True)
            return "window id" in check.stdout

        wait_for(managing, "the window manager to take over the screen")


class WaylandDesktop(Desktop):
    """A headless weston, with no input devices: programs on it are driven through the
    accessibility bus alone."""

    programs = ("weston",)
    SOCKET = "wayland-quandrel"
    runtime_dir = None

    def stop(self):
        super().stop()
        if self.runtime_dir is not None:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None

    def _start_display(self):
        # A runtime folder of its own keeps the socket, and the accessibility bus's, apart from
        # any session the test runs in; mkdtemp makes it private, as Wayland wants.
        self.runtime_dir = Path(tempfile.mkdtemp(prefix="quandrel-wayland-"))
        os.environ["XDG_RUNTIME_DIR"] = str(self.runtime_dir)
        # Without DISPLAY nothing started here can reach an X server instead.
        os.environ.pop("DISPLAY", None)
        # --idle-time=0: the desktop shell would otherwise lock the screen after five idle minutes.
        compositor = self._spawn(
            "weston",
            ["weston", f"--backend={headless_backend()}", f"--socket={self.SOCKET}",
             "--no-config", "--idle-time=0", f"--width={self.width}", f"--height={self.height}"])
        address = str(self.runtime_dir / self.SOCKET)

        def listening():
            if compositor.poll() is not None:
                raise DesktopError(f"weston ended with status {compositor.returncode}:\n"
                                   + self._log_of("weston"))
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                return probe.connect_ex(address) == 0

        wait_for(listening, f"weston to listen on {address}")
        os.environ["WAYLAND_DISPLAY"] = self.SOCKET


def headless_backend():
    """Weston's name for its headless backend: the module's file name up to weston 11, a short
    name from weston 12 on."""
    version = subprocess.run(["weston", "--version"], capture_output=True, text=True,
                             check=True).stdout
    found = re.search(r"(\d+)\.\d+", version)
    if found is None:
        raise DesktopError(f"weston --version gave no version: {version!r}")
    return "headless" if int(found.group(1)) >= 12 else "headless-backend.so"
