# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""The X side of the desktop: windows as the window manager shows them, the keyboard and the
mouse, and screenshots. Works on the display that DISPLAY names."""

import re
import subprocess
from collections import Counter
from typing import NamedTuple


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def moved(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.width, self.height)

    def scaled(self, factor):
        return Rect(*(round(value * factor) for value in self))

    def contains(self, other):
        return (self.x <= other.x and self.y <= other.y
                and other.x + other.width <= self.x + self.width
                and other.y + other.height <= self.y + self.height)

    def intersects(self, other):
        return (self.x < other.x + other.width and other.x < self.x + self.width
                and self.y < other.y + other.height and other.y < self.y + self.height)


def _run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def visible_windows_of(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return [int(window) for window in found.stdout.split()]


def title(window):
    return _run("xdotool", "getwindowname", str(window)).rstrip("\n")


def client_rect(window):
    """The window's own area on screen, without the decoration."""
    info = _run("xwininfo", "-id", str(window))

    def field(name):
        return int(re.search(rf"^\s*{name}:\s*(-?\d+)", info, re.MULTILINE).group(1))

    return Rect(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))


def frame_rect(window):
    """The window as it stands on screen, the window manager's decoration included."""
    extents = _run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(n) for n in re.findall(r"\d+", extents.split("=", 1)[1]))
    client = client_rect(window)
    return Rect(client.x - left, client.y - top,
                client.width + left + right, client.height + top + bottom)


def window_states(window):
    states = _run("xprop", "-id", str(window), "_NET_WM_STATE")
    return set(re.findall(r"_NET_WM_STATE_\w+", states))


def transient_for(window):
    owner = re.search(r"window id # (0x[0-9a-f]+)",
                      _run("xprop", "-id", str(window), "WM_TRANSIENT_FOR"))
    return int(owner.group(1), 16) if owner else None


def active_window():
    active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return int(active.stdout) if active.returncode == 0 else None


def type_text(text):
    if text:
        _run("xdotool", "type", "--delay", "40", text)


def press_key(key):
    _run("xdotool", "key", key)


def click(x, y):
    # No --sync: it waits for a pointer motion that never comes when the pointer is already there.
    _run("xdotool", "mousemove", str(x), str(y), "click", "1")


def close_through_window_manager(window):
    """What the title bar's close button does: the window manager asks the program to close."""
    _run("wmctrl", "-i", "-c", hex(window))


def save_screen(path, crop=None):
    _run("import", "-window", "root", str(path))
    if crop is not None:
        _run("convert", str(path), "-crop",
             f"{crop.width}x{crop.height}+{crop.x}+{crop.y}", "+repage", str(path))


def share_of_red(path, area):
    """How much of area, from 0 to 1, a saved screen paints in a strong red."""
    share = _run("convert", str(path), "-crop",
                 f"{area.width}x{area.height}+{area.x}+{area.y}", "+repage",
                 "-fx", "r > 0.6 && g < 0.35 && b < 0.35", "-format", "%[fx:mean]", "info:")
    # ImageMagick 7 (Debian 13) writes a line of its own before the figure.
    return float(share.split()[-1])


def _luminance(colour):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast_ratio(first, second):
    """WCAG 2's contrast of two sRGB colours, from 1 to 21."""
    lighter, darker = sorted((_luminance(first), _luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def _pixels(path, area):
    """The pixels of area in a saved screen: rows of (red, green, blue), each from 0 to 255."""
    ppm = subprocess.run(["convert", str(path), "-crop",
                          f"{area.width}x{area.height}+{area.x}+{area.y}", "+repage",
                          "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    width, height = int(header[1]), int(header[2])
    data = ppm[header.end():]
    row_bytes = width * 3
    return [[tuple(data[start:start + 3]) for start in range(row, row + row_bytes, 3)]
            for row in range(0, height * row_bytes, row_bytes)]


# Colours within this contrast of each other are shades of one surface, such as a button's
# gradient: no text that close to its background could be read.
_SHADES = 1.5


def text_contrast(path, area):
    """How well the text in area of a saved screen reads: WCAG 2's contrast between the colour
    its glyphs are drawn in and the colour behind them. Returns the ratio, the text's colour and
    the background's; the ratio is 1.0 when no text stands apart from the background.

    The background is the commonest colour of the surface, the surface being the colours within
    1.5:1 of one another that cover most of the area: a button's face is shaded, and its caption
    may cover more pixels than any one shade.

    The text's colour is that of the glyphs' solid pixels. An antialiased glyph fades at its edges
    from its colour to the background's, so its solid pixels are those beside a pixel whose
    luminance lies between the two; of the colours apart from the background, the text's is the
    one with the most such pixels. A frame line or a cursor is drawn sharp, with nothing fading
    from it, so however much it stands out it does not pass for the text."""
    rows = _pixels(path, area)
    counts = Counter(colour for row in rows for colour in row)
    luminance = {colour: _luminance(colour) for colour in counts}

    def ratio(first, second):
        lighter, darker = sorted((luminance[first], luminance[second]), reverse=True)
        return (lighter + 0.05) / (darker + 0.05)

    def shades_of(colour):
        return [other for other in counts if ratio(colour, other) < _SHADES]

    surface = max(counts, key=lambda colour: sum(counts[shade] for shade in shades_of(colour)))
    background = max(shades_of(surface), key=counts.get)

    height, width = len(rows), len(rows[0])
    solid = Counter()
    for y, row in enumerate(rows):
        for x, colour in enumerate(row):
            if ratio(colour, background) < _SHADES:
                continue
            darker, lighter = sorted((luminance[colour], luminance[background]))
            neighbours = [rows[ny][nx]
                          for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
                          if 0 <= nx < width and 0 <= ny < height]
            if any(darker < luminance[neighbour] < lighter for neighbour in neighbours):
                solid[colour] += 1
    if not solid:
        return 1.0, background, background
    text = solid.most_common(1)[0][0]
    return ratio(text, background), text, background
