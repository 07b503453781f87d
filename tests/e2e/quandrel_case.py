# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""What the end-to-end runs on X and on Wayland share: where the program and their output are,
the locales, and the checks of the result boxes. QUANDREL_PROGRAM names the program and
QUANDREL_E2E_OUTPUT the folder for the logs (and, on X, the pictures)."""

import itertools
import os
import subprocess
import unittest
from pathlib import Path

from polling import wait_for
from quandrel_window import RESULT_BOXES

PROGRAM = Path(os.environ["QUANDREL_PROGRAM"])
OUTPUT = Path(os.environ["QUANDREL_E2E_OUTPUT"])
LOGS = OUTPUT / "logs"
STARTS = itertools.count(1)


def _qt_core_of(program):
    """The QtCore library that the dynamic linker gives the program, its links followed to the
    file, whose name ends in Qt's version."""
    listing = subprocess.run(["ldd", str(program)], capture_output=True, text=True,
                             check=True).stdout
    for line in listing.splitlines():
        name, _, found = line.strip().partition(" => ")
        if name.startswith("libQt6Core.so"):
            return Path(found.split(" (")[0]).resolve()
    raise RuntimeError(f"{program} loads no libQt6Core:\n{listing}")


QT_CORE = _qt_core_of(PROGRAM)
QT_VERSION_TEXT = QT_CORE.name.rpartition(".so.")[2]
# Debian keeps Qt's plugins beside its libraries, in qt6/plugins.
QT_PLUGINS = QT_CORE.parent / "qt6" / "plugins"

# Qt 6.8 and later can ask screen readers to announce a message.
ANNOUNCES = tuple(int(part) for part in QT_VERSION_TEXT.split(".")) >= (6, 8)
WHY_NOT_ANNOUNCED = f"Qt {QT_VERSION_TEXT} cannot ask for an announcement; Qt 6.8 (Debian 13) can"

# The caption of message boxes: the program file's name.
APPLICATION_TITLE = "quandrel"

ITALIAN = "it_IT.UTF-8"
ITALIAN_TIME = r"(?:[01]\d|2[0-3]):[0-5]\d:[0-5]\d"
ENGLISH = "en_US.UTF-8"
# en_US writes the hour with %I: 01 to 12.
ENGLISH_TIME = r"(?:0[1-9]|1[0-2]):[0-5]\d:[0-5]\d [AP]M"


class QuandrelTest(unittest.TestCase):
    """Starts the program as program_type, a class of quandrel_window, and stops it after."""

    program_type = None

    def start(self, locale=ITALIAN, **options):
        log = LOGS / f"{self._testMethodName}-{next(STARTS)}.log"
        program = self.program_type(PROGRAM, log, locale, **options)
        self.addCleanup(program.stop)
        return program

    def assertResultBoxesHidden(self, program):
        for name in RESULT_BOXES:
            self.assertFalse(program.showing(name), f"{name} is on show")

    def assertStamps(self, program, time_form):
        start = program.text("Istante iniziale")
        end = program.text("Istante finale")
        self.assertRegex(start, rf"^Istante iniziale: {time_form}$")
        self.assertRegex(end, rf"^Istante finale  : {time_form}$")
        return start, end

    def assertRunShows(self, program, number, verdict, factor_line, timeout=15):
        """After a run of number: the verdict, the factor line or none, both stamps, and the
        number still in its box. Gives the stamps."""
        self.assertEqual(program.wait_for_verdict(timeout=timeout), verdict)
        self.assertEqual(program.showing("Primo fattore"), factor_line is not None)
        if factor_line is not None:
            self.assertEqual(program.text("Primo fattore"), factor_line)
        self.assertTrue(program.showing("Istante iniziale"))
        self.assertTrue(program.showing("Istante finale"))
        stamps = self.assertStamps(program, ITALIAN_TIME)
        self.assertEqual(program.text("Numero"), number)
        return stamps

    def assertEditHidesTheResults(self, program, edit):
        """A run of 49 shows every result box, and edit, a change to the number, hides them."""
        self.assertEqual(program.wait_for_verdict(), "è composto")
        self.assertTrue(all(program.showing(name) for name in RESULT_BOXES))
        edit()
        wait_for(lambda: not any(program.showing(name) for name in RESULT_BOXES),
                 "the result boxes to hide")

    def assertErrorBoxSays(self, box, message):
        self.assertEqual(box.title, APPLICATION_TITLE)
        self.assertEqual(box.text, message)
        self.assertEqual(box.buttons, ["OK"])
