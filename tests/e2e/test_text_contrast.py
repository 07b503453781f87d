#!/usr/bin/python3
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
"""xwindows.text_contrast on pictures drawn with ImageMagick, whose text's colour and background
are known: the traps a screenshot of a control can hold, a frame or a cursor that stands out more
than the text, and a caption that covers more of a button than its face's shades do."""

import subprocess
import tempfile
import unittest
from pathlib import Path

import xwindows
from xwindows import Rect

GREY_TEXT = (118, 118, 118)
CAPTION = (255, 243, 243)
WHITE = (255, 255, 255)
# The gradient's last row, the one shade of the face that the caption leaves whole, and so the
# commonest; the lighter shades above it would each give the caption another figure.
FACE_BOTTOM = (80, 80, 83)

# name | ImageMagick's drawing of the area | the text's colour, or None where no text can be read
# | the background it is measured against
CASES = [
    ("lighter text beside a sharp frame and a cursor",
     ["-size", "218x26", "xc:white", "-font", "Liberation-Sans", "-pointsize", "19",
      "-fill", "#767676", "-annotate", "+6+20", "12:27:21",
      "-fill", "black", "-draw", "line 100,3 100,22", "-bordercolor", "black", "-border", "1"],
     GREY_TEXT, WHITE),
    ("lighter text inside a sharp frame that stands off the edge",
     ["-size", "212x20", "xc:white", "-font", "Liberation-Sans", "-pointsize", "19",
      "-fill", "#767676", "-annotate", "+3+17", "12:27:21",
      "-bordercolor", "black", "-border", "1", "-bordercolor", "white", "-border", "3"],
     GREY_TEXT, WHITE),
    ("a bold caption larger than any shade of a shaded face",
     ["-size", "79x17", "gradient:#6a6a6d-#505053", "-font", "Liberation-Sans-Bold",
      "-pointsize", "24", "-fill", "#fff3f3", "-annotate", "+0+16", "Elabora"],
     CAPTION, FACE_BOTTOM),
    ("text too faint to read beside a sharp frame",
     ["-size", "218x26", "xc:white", "-font", "Liberation-Sans", "-pointsize", "19",
      "-fill", "#e0e0e0", "-annotate", "+6+20", "12:27:21",
      "-bordercolor", "black", "-border", "1"],
     None, WHITE),
]


class TextContrastTest(unittest.TestCase):
    def test_measures_the_glyphs_colour_not_what_stands_out_most(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, drawing, text, background in CASES:
            with self.subTest(name):
                picture = folder / "area.png"
                subprocess.run(["convert", *drawing, "-depth", "8", str(picture)], check=True)
                width, height = (int(size) for size in subprocess.run(
                    ["identify", "-format", "%w %h", str(picture)], check=True,
                    capture_output=True, text=True).stdout.split())
                ratio, found, behind = xwindows.text_contrast(picture, Rect(0, 0, width, height))
                self.assertEqual(behind, background, f"{found} on {behind}")
                if text is None:
                    self.assertEqual(ratio, 1.0, f"{found} on {behind}")
                else:
                    self.assertEqual(found, text, f"on {behind}")
                    self.assertAlmostEqual(ratio, xwindows.contrast_ratio(text, background))


if __name__ == "__main__":
    unittest.main(verbosity=2)
