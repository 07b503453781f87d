#!/usr/bin/python3
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
"""Quandrel natively on Wayland: the built program on Qt's Wayland platform in a headless weston,
driven and read through the accessibility tree alone, as a screen reader user drives it.

Run under dbus-run-session, with QUANDREL_PROGRAM naming the program and QUANDREL_E2E_OUTPUT
the folder for the logs."""

import unittest

import screen_reader
from desktop import WaylandDesktop
from quandrel_case import LOGS, QuandrelTest
from quandrel_window import BOXES, BUTTONS, WaylandQuandrel


def setUpModule():
    unittest.enterModuleContext(WaylandDesktop(LOGS, 1280, 1024))


class WaylandTest(QuandrelTest):
    program_type = WaylandQuandrel


class StartTest(WaylandTest):
    def test_window_holds_every_box_and_button_and_shows_no_result_yet(self):
        program = self.start()

        self.assertTrue(screen_reader.is_showing(program.form))
        for name in BOXES:
            self.assertLessEqual({"Text", "EditableText"},
                                 screen_reader.interfaces(program.controls[name]), name)
        for name in BUTTONS:
            self.assertEqual(screen_reader.role(program.controls[name]), screen_reader.BUTTON,
                             name)
            self.assertIn("Press", screen_reader.action_names(program.controls[name]), name)
        self.assertTrue(program.showing("Numero"))
        self.assertEqual(program.text("Numero"), "")
        # At start the empty factor box is on show, the other result boxes are not.
        self.assertTrue(program.showing("Primo fattore"))
        self.assertEqual(program.text("Primo fattore"), "")
        for name in ("Esito", "Istante iniziale", "Istante finale"):
            self.assertFalse(program.showing(name), name)


class RunTest(WaylandTest):
    def test_runs_show_the_verdict_the_first_factor_and_both_stamps(self):
        runs = [
            ("97", "è primo", None),
            ("49", "è composto", "Primo Fattore: 7"),
        ]
        for number, verdict, factor_line in runs:
            with self.subTest(number=number):
                program = self.start()
                program.enter_number(number)
                program.press("Elabora")
                self.assertRunShows(program, number, verdict, factor_line)
                program.stop()

    def test_a_character_added_to_the_number_after_a_run_hides_every_result_box(self):
        program = self.start()
        program.enter_number("49")
        program.press("Elabora")
        self.assertEditHidesTheResults(program, lambda: program.insert_in_number_box("1"))
        self.assertEqual(program.text("Numero"), "491")


class FailureTest(WaylandTest):
    def test_refused_input_brings_an_error_box_that_ok_closes(self):
        failures = [
            ("abc", "'abc' is not a valid floating point value."),
            # At start the empty factor box is on show: a failed run hides it too.
            ("", "'' is not a valid floating point value."),
        ]
        for typed, message in failures:
            with self.subTest(typed=typed):
                program = self.start()
                program.enter_number(typed)
                program.press("Elabora")

                box = program.wait_for_error_box()
                self.assertErrorBoxSays(box, message)

                program.press_ok(box)
                self.assertResultBoxesHidden(program)
                # The box's own event loop has ended: the window takes the next number.
                program.enter_number("97")
                program.press("Elabora")
                self.assertEqual(program.wait_for_verdict(), "è primo")
                program.stop()

    def test_a_long_paste_is_readable_whole_in_its_error_box(self):
        paragraph = " ".join(f"{10**19 + word}9" for word in range(600))
        message = f"'{paragraph}' is not a valid floating point value."
        program = self.start()
        program.enter_number(paragraph)
        program.press("Elabora")

        box = program.wait_for_error_box()
        readable = [screen_reader.text_of(part)
                    for part in screen_reader.descendants(box.accessible)
                    if "Text" in screen_reader.interfaces(part)]
        self.assertIn(message, readable, "a screen reader cannot read the whole message")
        self.assertEqual(box.accessible.description, message)
        self.assertEqual(box.buttons, ["OK"])
        program.press_ok(box)


class EndTest(WaylandTest):
    def test_esci_ends_the_program_with_status_zero(self):
        program = self.start()
        program.press("Esci")
        self.assertEqual(program.exit_status(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
