# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""The program, started on the private desktop and used as a person uses it: keys and clicks on
its window, read back through what a screen reader reads."""

import os
import subprocess
from pathlib import Path
from typing import NamedTuple

import screen_reader
import xwindows
from polling import wait_for
from xwindows import Rect

# Where the boxes and buttons stand in the window, by their accessible names.
CONTROLS = {
    "Numero": Rect(168, 96, 217, 32),
    "Elabora": Rect(72, 136, 89, 25),
    "Esito": Rect(168, 136, 129, 32),
    "Primo fattore": Rect(168, 176, 313, 32),
    "Istante iniziale": Rect(168, 216, 225, 32),
    "Istante finale": Rect(168, 256, 225, 32),
    "Esci": Rect(32, 344, 81, 25),
}
RESULT_BOXES = ("Esito", "Istante iniziale", "Istante finale", "Primo fattore")


class ErrorBox(NamedTuple):
    window: int
    title: str
    text: str
    buttons: list
    modal: bool
    owner: int
    icon: Rect
    accessible: object


class Quandrel:
    def __init__(self, program, log_path, locale, scale=1):
        self.scale = scale
        self.log_path = Path(log_path)
        environment = dict(os.environ, LC_ALL=locale, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if scale != 1:
            environment["QT_SCALE_FACTOR"] = str(scale)
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([str(program)], env=environment, stdout=log,
                                            stderr=subprocess.STDOUT)
        self.window = wait_for(self._main_window, "the window of quandrel on screen")
        application = wait_for(lambda: screen_reader.application_of(self.process.pid),
                               "quandrel on the accessibility bus")
        self.application = application
        self.form = wait_for(lambda: self._accessible_window("Quandrel"),
                             "the window 'Quandrel' in the accessibility tree")
        self.controls = {name: self._control(name) for name in CONTROLS}
        wait_for(lambda: xwindows.active_window() == self.window, "the window to become active")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=15)

    def log(self):
        return self.log_path.read_text(errors="replace")

    def _main_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"quandrel ended with status {self.process.returncode}:\n"
                                 + self.log())
        windows = xwindows.visible_windows_of(self.process.pid)
        return windows[0] if len(windows) == 1 else None

    def _accessible_window(self, name):
        return next((window for window in screen_reader.children(self.application)
                     if window.name == name), None)

    def _control(self, name):
        # The label beside the number box bears the same name as the box.
        matches = [child for child in screen_reader.children(self.form)
                   if child.name == name and screen_reader.role(child) != screen_reader.LABEL]
        assert len(matches) == 1, f"{len(matches)} boxes or buttons are named {name!r}"
        return matches[0]

    # What a person sees and a screen reader reads.

    def showing(self, name):
        return screen_reader.is_showing(self.controls[name])

    def text(self, name):
        return screen_reader.text_of(self.controls[name])

    def has_focus(self, name):
        return screen_reader.has_focus(self.controls[name])

    def on_screen(self, name):
        """Where the control stands on screen. Qt 6.4 gives accessible extents in
        device-independent pixels, so the window's own extents give the scale to the screen."""
        client = xwindows.client_rect(self.window)
        form = screen_reader.extents(self.form)
        control = screen_reader.extents(self.controls[name])
        ratio = client.width / form.width
        return Rect(client.x + round((control.x - form.x) * ratio),
                    client.y + round((control.y - form.y) * ratio),
                    round(control.width * ratio), round(control.height * ratio))

    def showing_extents(self):
        """Every label, box and button on show, in the accessibility tree's pixels."""
        return [(f"{screen_reader.role_name(child)} {child.name!r}", screen_reader.extents(child))
                for child in screen_reader.children(self.form) if screen_reader.is_showing(child)]

    def frame(self):
        return xwindows.frame_rect(self.window)

    def title(self):
        return xwindows.title(self.window)

    def is_active(self):
        return (xwindows.active_window() == self.window
                and screen_reader.is_active(self.form))

    # What a person does.

    def click(self, name):
        client = xwindows.client_rect(self.window)
        xwindows.click(*CONTROLS[name].scaled(self.scale).moved(client.x, client.y).centre())

    def type(self, text):
        xwindows.type_text(text)

    def type_in_number_box(self, text):
        self.click("Numero")
        self.type(text)

    def press_elabora(self):
        self.click("Elabora")

    def wait_for_verdict(self, timeout=15):
        return wait_for(lambda: self.showing("Esito") and self.text("Esito"), "a verdict",
                        timeout=timeout)

    def wait_for_error_box(self):
        def box():
            alerts = [window for window in screen_reader.children(self.application)
                      if screen_reader.role(window) == screen_reader.ALERT
                      and screen_reader.is_showing(window)]
            active = xwindows.active_window()
            return alerts[0] if alerts and active not in (None, self.window) else None

        accessible = wait_for(box, "an error box")
        window = xwindows.active_window()
        parts = list(screen_reader.descendants(accessible))
        return ErrorBox(
            window=window,
            title=xwindows.title(window),
            text="\n".join(part.name for part in parts
                           if screen_reader.role(part) == screen_reader.LABEL),
            buttons=[part.name for part in parts
                     if screen_reader.role(part) == screen_reader.BUTTON],
            modal="_NET_WM_STATE_MODAL" in xwindows.window_states(window),
            owner=xwindows.transient_for(window),
            icon=next(screen_reader.extents(part) for part in parts
                      if screen_reader.role(part) == screen_reader.IMAGE),
            accessible=accessible)

    def click_ok(self, box):
        ok = next(part for part in screen_reader.descendants(box.accessible)
                  if screen_reader.role(part) == screen_reader.BUTTON and part.name == "OK")
        xwindows.click(*screen_reader.extents(ok).centre())
        wait_for(self.is_active, "the main window to be active again after OK")

    def close_through_window_manager(self):
        xwindows.close_through_window_manager(self.window)

    def exit_status(self):
        return self.process.wait(timeout=15)
