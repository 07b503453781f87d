# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""The program, started on the private desktop and read back through what a screen reader reads.
Quandrel drives it as assistive technology does, through the accessibility tree alone, which
works on any platform; XQuandrel adds what a person does on X, keys and clicks on its window, and
WaylandQuandrel runs it on Wayland, where the tree is all there is."""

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
BOXES = ("Numero", "Esito", "Primo fattore", "Istante iniziale", "Istante finale")
BUTTONS = ("Elabora", "Esci")
RESULT_BOXES = ("Esito", "Istante iniziale", "Istante finale", "Primo fattore")


class ErrorBox(NamedTuple):
    title: str
    text: str
    buttons: list
    accessible: object
    # What only X tells: the box's window, how the window manager holds it, and where its icon
    # stands on the screen.
    window: int = None
    modal: bool = None
    owner: int = None
    icon: Rect = None


class Quandrel:
    """The program on the Qt platform named, found and driven through the accessibility tree."""

    def __init__(self, program, log_path, locale, platform, environment=None):
        self.log_path = Path(log_path)
        variables = dict(os.environ, LC_ALL=locale, QT_QPA_PLATFORM=platform,
                         QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(environment or {}))
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([str(program)], env=variables, stdout=log,
                                            stderr=subprocess.STDOUT)
        # A start is the first thing to slow down on a busy machine.
        self.application = wait_for(self._on_accessibility_bus,
                                    "quandrel on the accessibility bus", timeout=60)
        self.form = wait_for(lambda: self._accessible_window("Quandrel"),
                             "the window 'Quandrel' in the accessibility tree")
        self.controls = {name: self._control(name) for name in CONTROLS}

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=15)

    def log(self):
        return self.log_path.read_text(errors="replace")

    def _running(self):
        if self.process.poll() is not None:
            raise AssertionError(f"quandrel ended with status {self.process.returncode}:\n"
                                 + self.log())
        return True

    def _still_running(self, read):
        """What read (from the tree) gave, once the program is known to run yet: the tree takes
        an object that vanished for one that is gone, which must not hide a program that ended."""
        self._running()
        return read

    def _on_accessibility_bus(self):
        return self._running() and screen_reader.application_of(self.process.pid)

    def _accessible_window(self, name):
        return next((window for window in screen_reader.children(self.application)
                     if screen_reader.name(window) == name), None)

    def _control(self, name):
        # The label beside the number box bears the same name as the box.
        matches = [child for child in screen_reader.children(self.form)
                   if screen_reader.name(child) == name
                   and screen_reader.role(child) != screen_reader.LABEL]
        assert len(matches) == 1, f"{len(matches)} boxes or buttons are named {name!r}"
        return matches[0]

    def _showing_alert(self):
        return self._still_running(
            next((window for window in screen_reader.children(self.application)
                  if screen_reader.role(window) == screen_reader.ALERT
                  and screen_reader.is_showing(window)), None))

    # What a person sees and a screen reader reads.

    def showing(self, name):
        return self._still_running(screen_reader.is_showing(self.controls[name]))

    def text(self, name):
        return screen_reader.text_of(self.controls[name])

    def has_focus(self, name):
        return screen_reader.has_focus(self.controls[name])

    def is_active(self):
        return screen_reader.is_active(self.form)

    def wait_for_verdict(self, timeout=15):
        return wait_for(lambda: self.showing("Esito") and self.text("Esito"), "a verdict",
                        timeout=timeout)

    def wait_for_error_box(self):
        accessible = wait_for(self._showing_alert, "an error box")
        return self._read_error_box(accessible, screen_reader.name(accessible))

    def _read_error_box(self, accessible, title, **window_facts):
        parts = list(screen_reader.descendants(accessible))
        return ErrorBox(
            title=title,
            text="\n".join(screen_reader.name(part) or "" for part in parts
                           if screen_reader.role(part) == screen_reader.LABEL),
            buttons=[screen_reader.name(part) for part in parts
                     if screen_reader.role(part) == screen_reader.BUTTON],
            accessible=accessible, **window_facts)

    def ok_button(self, box):
        return next(part for part in screen_reader.descendants(box.accessible)
                    if screen_reader.role(part) == screen_reader.BUTTON
                    and screen_reader.name(part) == "OK")

    # What assistive technology does in a person's stead.

    def enter_number(self, text):
        assert screen_reader.set_text(self.controls["Numero"], text), "the number box took no text"

    def insert_in_number_box(self, text):
        """Adds text at the end of the number box, where typing after a run puts it."""
        box = self.controls["Numero"]
        inserted = screen_reader.insert_text(box, screen_reader.character_count(box), text)
        assert inserted, "the number box took no text"

    def press(self, name):
        screen_reader.press(self.controls[name])

    def press_ok(self, box):
        screen_reader.press(self.ok_button(box))
        wait_for(lambda: self._showing_alert() is None, "the error box to close after OK")

    def exit_status(self):
        return self.process.wait(timeout=15)


class XQuandrel(Quandrel):
    """The program on the X server that DISPLAY names, which keys and clicks reach."""

    def __init__(self, program, log_path, locale, scale=1):
        self.scale = scale
        super().__init__(program, log_path, locale, "xcb",
                         {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else None)
        self.window = wait_for(self._main_window, "the window of quandrel on screen")
        wait_for(lambda: xwindows.active_window() == self.window, "the window to become active")

    def _main_window(self):
        self._running()
        windows = xwindows.visible_windows_of(self.process.pid)
        return windows[0] if len(windows) == 1 else None

    # What a person sees and a screen reader reads.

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
        return [(f"{screen_reader.role_name(child)} {screen_reader.name(child)!r}",
                 screen_reader.extents(child))
                for child in screen_reader.children(self.form) if screen_reader.is_showing(child)]

    def frame(self):
        return xwindows.frame_rect(self.window)

    def title(self):
        return xwindows.title(self.window)

    def is_active(self):
        return xwindows.active_window() == self.window and super().is_active()

    # What a person does.

    def click(self, name):
        client = xwindows.client_rect(self.window)
        xwindows.click(*CONTROLS[name].scaled(self.scale).moved(client.x, client.y).centre())

    def type(self, text):
        xwindows.type_text(text)

    def type_in_number_box(self, text):
        self.click("Numero")
        self.type(text)

    def wait_for_error_box(self):
        def box():
            alert = self._showing_alert()
            active = xwindows.active_window()
            return alert if alert and active not in (None, self.window) else None

        accessible = wait_for(box, "an error box")
        window = xwindows.active_window()
        return self._read_error_box(
            accessible, xwindows.title(window),
            window=window,
            modal="_NET_WM_STATE_MODAL" in xwindows.window_states(window),
            owner=xwindows.transient_for(window),
            icon=next(screen_reader.extents(part)
                      for part in screen_reader.descendants(accessible)
                      if screen_reader.role(part) == screen_reader.IMAGE))

    def click_ok(self, box):
        xwindows.click(*screen_reader.extents(self.ok_button(box)).centre())
        wait_for(self.is_active, "the main window to be active again after OK")

    def close_through_window_manager(self):
        xwindows.close_through_window_manager(self.window)


class WaylandQuandrel(Quandrel):
    """The program on the compositor that WAYLAND_DISPLAY names. A headless compositor has no
    keyboard or pointer, and activates no window: nothing here waits for the focus."""

    def __init__(self, program, log_path, locale):
        super().__init__(program, log_path, locale, "wayland")
