# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""What a screen reader reads and does: the programs on the accessibility bus, their controls,
and the actions and edits that stand in for keys and clicks."""

import pyatspi
from gi.repository import GLib

from xwindows import Rect


def application_of(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def children(accessible):
    return [child for child in accessible if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


# Compared as roles, not as their names: newer at-spi2-core reads "push button" as "button".
LABEL = pyatspi.ROLE_LABEL
ALERT = pyatspi.ROLE_ALERT
BUTTON = pyatspi.ROLE_PUSH_BUTTON
IMAGE = pyatspi.ROLE_IMAGE


def role(accessible):
    return accessible.getRole()


def role_name(accessible):
    return accessible.getRoleName()


def interfaces(accessible):
    return set(accessible.get_interfaces())


def is_showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def has_focus(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def is_active(accessible):
    return accessible.getState().contains(pyatspi.STATE_ACTIVE)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Rect(box.x, box.y, box.width, box.height)


def character_count(accessible):
    return accessible.queryText().characterCount


def set_text(accessible, text):
    return accessible.queryEditableText().setTextContents(text)


def insert_text(accessible, position, text):
    # The length AT-SPI asks for counts bytes of UTF-8.
    return accessible.queryEditableText().insertText(position, text, len(text.encode()))


def action_names(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible):
    """What a screen reader's "activate" does to a button: its action named Press."""
    names = action_names(accessible)
    assert "Press" in names, f"{accessible.name!r} offers no Press action, only {names}"
    pressed = accessible.queryAction().doAction(names.index("Press"))
    assert pressed, f"{accessible.name!r} refused its Press action"


class Announcements:
    """What programs on the bus ask screen readers to announce, as (message, source's name),
    from the moment this listens."""

    EVENT = "object:announcement"

    def __init__(self):
        self._heard = []
        pyatspi.Registry.registerEventListener(self._record, self.EVENT)

    def _record(self, event):
        self._heard.append((event.any_data, event.source.name))

    def heard(self):
        # Events arrive through the main loop, which nothing else here runs.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return list(self._heard)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, self.EVENT)
