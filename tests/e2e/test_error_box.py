#!/usr/bin/python3
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
"""The error box of a long paste on an X screen of the size that QUANDREL_E2E_SCREEN names
(WIDTHxHEIGHT), under a real window manager, read through the accessibility tree.

Run under dbus-run-session, with QUANDREL_PROGRAM naming the program and QUANDREL_E2E_OUTPUT
the folder for the pictures and the logs."""

import os
import unittest

import screen_reader
import xwindows
from desktop import XDesktop
from quandrel_case import LOGS, OUTPUT, QuandrelTest
from quandrel_window import XQuandrel
from xwindows import Rect

PICTURES = OUTPUT / "pictures"
SCREEN = tuple(int(side) for side in os.environ["QUANDREL_E2E_SCREEN"].split("x"))

PASTES = [
    # 600 twenty-digit words: at the message box's own size the box was 4,272 pixels high.
    ("twenty-digit-words", " ".join(f"{10**19 + word}9" for word in range(600))),
    # Short words wrap between them, into a label far taller than the screen.
    ("short-words", " ".join(["ab"] * 2000)),
]


def setUpModule():
    PICTURES.mkdir(parents=True, exist_ok=True)
    unittest.enterModuleContext(XDesktop(LOGS, *SCREEN))


class LongPasteTest(QuandrelTest):
    program_type = XQuandrel

    def test_a_long_paste_scrolls_inside_an_error_box_that_stays_on_the_screen(self):
        screen = Rect(0, 0, *SCREEN)
        for name, paste in PASTES:
            with self.subTest(paste=name):
                message = f"'{paste}' is not a valid floating point value."
                program = self.start()
                program.enter_number(paste)
                program.click("Elabora")

                box = program.wait_for_error_box()
                frame = xwindows.frame_rect(box.window)
                self.assertTrue(screen.contains(frame), f"the box stands at {frame}")
                ok = screen_reader.extents(program.ok_button(box))
                self.assertTrue(frame.contains(ok), f"OK stands at {ok}, the box at {frame}")
                readable = [screen_reader.text_of(part)
                            for part in screen_reader.descendants(box.accessible)
                            if "Text" in screen_reader.interfaces(part)]
                self.assertIn(message, readable, "a screen reader cannot read the whole message")
                self.assertEqual(box.accessible.description, message,
                                 "a screen reader does not speak the message as the box appears")
                xwindows.save_screen(PICTURES / f"long-error-box-{name}-{SCREEN[0]}x{SCREEN[1]}.png")
                program.click_ok(box)
                program.stop()


class PlacementTest(QuandrelTest):
    program_type = XQuandrel

    def test_the_window_opens_whole_where_placed_or_moved_just_enough(self):
        designed = Rect(361, 265, 555, 447)
        program = self.start()
        frame = program.frame()
        self.assertEqual((frame.width, frame.height), (designed.width, designed.height))
        # The window manager here keeps no panel: the available area is the whole screen.
        expected = (min(designed.x, SCREEN[0] - designed.width),
                    min(designed.y, SCREEN[1] - designed.height))
        self.assertEqual((frame.x, frame.y), expected)
        xwindows.save_screen(PICTURES / f"start-{SCREEN[0]}x{SCREEN[1]}.png")


if __name__ == "__main__":
    unittest.main(verbosity=2)
