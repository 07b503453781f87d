#!/usr/bin/python3
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
"""Quandrel as a person uses it: the built program in a real X server under a real window
manager, driven by key presses and clicks and read through the accessibility tree.

Run under dbus-run-session, with QUANDREL_PROGRAM naming the program and QUANDREL_E2E_OUTPUT
the folder for the pictures and the logs."""

import math
import os
import tempfile
import time
import unittest
from pathlib import Path
from unittest import mock

import xwindows
from desktop import XDesktop
from polling import wait_for
from screen_reader import Announcements
from quandrel_case import (ANNOUNCES, ENGLISH, ENGLISH_TIME, LOGS, OUTPUT, QT_PLUGINS,
                           WHY_NOT_ANNOUNCED, QuandrelTest)
from quandrel_window import CONTROLS, XQuandrel
from xwindows import Rect

PICTURES = OUTPUT / "pictures"

FRAME = Rect(361, 265, 555, 447)
# Wide enough for the window at double scale.
SCREEN = (2560, 1600)


def setUpModule():
    PICTURES.mkdir(parents=True, exist_ok=True)
    unittest.enterModuleContext(XDesktop(LOGS, *SCREEN))


def seconds_of_day(stamp):
    hours, minutes, seconds = (int(part) for part in stamp.rsplit(" ", 1)[1].split(":"))
    return hours * 3600 + minutes * 60 + seconds


def seconds_between(start, end):
    """From the start stamp on to the end stamp, across midnight if the run crossed it."""
    return (seconds_of_day(end) - seconds_of_day(start)) % (24 * 3600)


class XTest(QuandrelTest):
    program_type = XQuandrel


class StartTest(XTest):
    def test_window_stands_where_placed_with_the_focus_in_the_number_box(self):
        program = self.start()
        xwindows.save_screen(PICTURES / "start.png")

        self.assertEqual(program.title(), "Quandrel")
        self.assertEqual(program.frame(), FRAME)
        wait_for(lambda: program.has_focus("Numero"), "the focus in the number box")
        self.assertTrue(program.showing("Primo fattore"))
        self.assertEqual(program.text("Primo fattore"), "")
        for name in ("Esito", "Istante iniziale", "Istante finale"):
            self.assertFalse(program.showing(name), name)
        client = xwindows.client_rect(program.window)
        for name in ("Numero", "Elabora", "Primo fattore", "Esci"):
            self.assertEqual(program.on_screen(name), CONTROLS[name].moved(client.x, client.y),
                             name)


class RunTest(XTest):
    def test_runs_show_the_verdict_the_first_factor_and_both_stamps(self):
        runs = [
            ("49", "è composto", "Primo Fattore: 7"),
            ("1", "non è primo", None),
            # 2^64 - 59, the greatest prime below 2^64: the longest run there is.
            ("18446744073709551557", "è primo", None),
        ]
        for number, verdict, factor_line in runs:
            with self.subTest(number=number):
                program = self.start()
                program.type(number)
                pressed = time.monotonic()
                program.click("Elabora")

                start, end = self.assertRunShows(program, number, verdict, factor_line,
                                                 timeout=120)
                # The stamps are whole seconds: each may lag its instant by up to one.
                longest_run = math.ceil(time.monotonic() - pressed) + 1
                # An end stamp before the start stamp reads as nearly a whole day.
                self.assertLessEqual(seconds_between(start, end), longest_run,
                                     f"the stamps do not bracket the run: {start} / {end}")
                if number == "49":
                    xwindows.save_screen(PICTURES / "composite-run.png")
                    xwindows.save_screen(PICTURES / "composite-run-window.png", crop=FRAME)
                program.stop()

    @unittest.skipUnless(ANNOUNCES, WHY_NOT_ANNOUNCED)
    def test_a_run_is_announced_as_the_result_boxes_read_and_a_failure_is_not(self):
        program = self.start()
        announcements = Announcements()
        self.addCleanup(announcements.close)
        expected = []
        for number, heard in [("49", "è composto. Primo Fattore: 7"), ("97", "è primo")]:
            program.enter_number(number)
            program.click("Elabora")
            program.wait_for_verdict()
            expected.append((heard, "Quandrel"))
            wait_for(lambda: len(announcements.heard()) >= len(expected),
                     f"the announcement of {number}")
            self.assertEqual(announcements.heard(), expected)

        program.enter_number("abc")
        program.click("Elabora")
        program.click_ok(program.wait_for_error_box())
        self.assertEqual(announcements.heard(), expected)

    def test_stamps_follow_the_locale_time_format(self):
        program = self.start(locale=ENGLISH)
        program.type("97")
        program.click("Elabora")
        self.assertEqual(program.wait_for_verdict(), "è primo")
        self.assertStamps(program, ENGLISH_TIME)

    def test_a_key_in_the_number_box_after_a_run_hides_every_result_box(self):
        program = self.start()
        program.type("49")
        program.click("Elabora")
        self.assertEditHidesTheResults(program, lambda: program.type_in_number_box("1"))
        self.assertTrue(program.has_focus("Numero"))


class FailureTest(XTest):
    def test_refused_input_brings_a_modal_error_box_and_shows_no_result(self):
        failures = [
            ("abc", "'abc' is not a valid floating point value.", "error-box.png"),
            ("18446744073709551629",
             "'18446744073709551629' supera il massimo verificabile (18446744073709551615).",
             "refusal-box.png"),
            # At start the empty factor box is on show: a failed run hides it too.
            ("", "'' is not a valid floating point value.", "empty-input-box.png"),
        ]
        for typed, message, picture in failures:
            with self.subTest(typed=typed):
                program = self.start()
                program.type(typed)
                program.click("Elabora")

                box = program.wait_for_error_box()
                self.assertErrorBoxSays(box, message)
                # Read from its label: a description would have Orca speak it twice.
                self.assertEqual(box.accessible.description, "", "what Orca speaks twice")
                self.assertTrue(box.modal)
                self.assertEqual(box.owner, program.window)

                def red_stop_icon_drawn():
                    xwindows.save_screen(PICTURES / picture)
                    return xwindows.share_of_red(PICTURES / picture, box.icon) > 0.3

                wait_for(red_stop_icon_drawn, "a red stop icon in the error box")

                program.click_ok(box)
                self.assertResultBoxesHidden(program)
                program.stop()


class EndTest(XTest):
    def test_esci_and_closing_the_window_end_the_program_with_status_zero(self):
        endings = [
            ("Esci", lambda program: program.click("Esci")),
            ("the window manager's close", XQuandrel.close_through_window_manager),
        ]
        for how, end in endings:
            with self.subTest(how=how):
                program = self.start()
                end(program)
                self.assertEqual(program.exit_status(), 0)


# GNOME's platform theme, which Debian's Qt recommends, is among the end-to-end runs' needs:
# missing, it fails its test. KDE's for Qt 6, with the Breeze style, is Debian's from release 13
# on, and its test runs where it is installed.
GTK_THEME = QT_PLUGINS / "platformthemes" / "libqgtk3.so"
KDE_THEME = QT_PLUGINS / "platformthemes" / "KDEPlasmaPlatformTheme6.so"
BREEZE_DARK = Path("/usr/share/color-schemes/BreezeDark.colors")


class ColourSchemeTest(XTest):
    """The window under a desktop's dark colour scheme, each of its texts measured from a
    screenshot: under a dark scheme every text reads at 4.5:1."""

    def assertEveryTextReads(self, program, picture):
        for name in CONTROLS:
            bounds = program.on_screen(name)
            # Inside the frame a style draws around a box or a button.
            inner = Rect(bounds.x + 5, bounds.y + 4, bounds.width - 10, bounds.height - 8)
            ratio, text, background = xwindows.text_contrast(picture, inner)
            # Antialiasing and the shading of a button's face.
            self.assertGreaterEqual(ratio, 4.4, f"{name}: {text} on {background}")

    def assertSchemeIsDark(self, program, picture):
        # A platform theme that fails to load leaves Qt's light palette, under which every text
        # reads too: the number box, painted in the scheme's base colour, tells them apart.
        bounds = program.on_screen("Numero")
        inner = Rect(bounds.x + 5, bounds.y + 4, bounds.width - 10, bounds.height - 8)
        background = xwindows.text_contrast(picture, inner)[2]
        self.assertGreater(xwindows.contrast_ratio(background, (255, 255, 255)),
                           xwindows.contrast_ratio(background, (0, 0, 0)),
                           f"the number box is {background}: the dark scheme was not taken")

    def run_composite(self, picture_name):
        program = self.start()
        program.type("49")
        program.click("Elabora")
        self.assertEqual(program.wait_for_verdict(), "è composto")
        picture = PICTURES / picture_name
        xwindows.save_screen(picture)
        self.assertSchemeIsDark(program, picture)
        self.assertEveryTextReads(program, picture)
        xwindows.save_screen(picture, crop=program.frame())

    def test_under_qt6cts_dark_scheme_every_text_reads(self):
        # qt6ct hands the program its shipped scheme "darker", as a desktop hands it its own.
        config = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (config / "qt6ct").mkdir()
        (config / "qt6ct" / "qt6ct.conf").write_text(
            "[Appearance]\ncustom_palette=true\n"
            "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\nstyle=Fusion\n")
        self.enterContext(mock.patch.dict(os.environ, {"QT_QPA_PLATFORMTHEME": "qt6ct",
                                                       "XDG_CONFIG_HOME": str(config)}))
        self.run_composite("composite-run-darker.png")

    def test_under_gnomes_adwaita_dark_every_text_reads(self):
        self.assertTrue(GTK_THEME.exists(), f"no GNOME platform theme at {GTK_THEME}")
        # As GNOME hands older programs its dark style: GTK's Adwaita-dark, which Qt's GTK
        # platform theme takes its palette from.
        # GTK's own bridge to the accessibility bus stays out of the way of Qt's.
        self.enterContext(mock.patch.dict(os.environ, {"QT_QPA_PLATFORMTHEME": "gtk3",
                                                       "GTK_THEME": "Adwaita:dark",
                                                       "NO_AT_BRIDGE": "1"}))
        self.run_composite("composite-run-adwaita-dark.png")

    @unittest.skipUnless(KDE_THEME.exists() and BREEZE_DARK.exists(),
                         "KDE's platform theme and Breeze Dark are not installed")
    def test_under_kdes_breeze_dark_every_text_reads(self):
        # As Plasma's System Settings leaves it: the scheme's colours copied into kdeglobals,
        # with its name, and the Breeze style.
        config = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (config / "kdeglobals").write_text(
            BREEZE_DARK.read_text()
            + "\n[General]\nColorScheme=BreezeDark\n\n[KDE]\nwidgetStyle=Breeze\n")
        self.enterContext(mock.patch.dict(os.environ, {"QT_QPA_PLATFORMTHEME": "kde",
                                                       "XDG_CONFIG_HOME": str(config)}))
        self.run_composite("composite-run-breeze-dark.png")


class ScalingTest(XTest):
    def test_at_double_scale_the_window_is_twice_the_size_and_nothing_overlaps(self):
        program = self.start(scale=2)
        program.type("49")
        program.click("Elabora")
        self.assertEqual(program.wait_for_verdict(), "è composto")

        # The decoration keeps its size in screen pixels, and halving each of its edges rounds.
        frame = program.frame()
        self.assertAlmostEqual(frame.width, 2 * FRAME.width, delta=2)
        self.assertAlmostEqual(frame.height, 2 * FRAME.height, delta=2)
        client = xwindows.client_rect(program.window)
        for name, bounds in CONTROLS.items():
            self.assertEqual(program.on_screen(name), bounds.scaled(2).moved(client.x, client.y),
                             name)
        shown = program.showing_extents()
        self.assertEqual(len(shown), 11, shown)
        for i, (first, first_extents) in enumerate(shown):
            for second, second_extents in shown[i + 1:]:
                self.assertFalse(first_extents.intersects(second_extents),
                                 f"{first} overlaps {second}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
