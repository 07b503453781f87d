# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""What a screen reader reads and does: the programs on the accessibility bus, their controls,
and the actions and edits that stand in for keys and clicks."""

import pyatspi
from gi.repository import GLib

from xwindows import Rect


def unless_gone(question, gone=None):
    """question(), or gone where what it reads has left the bus meanwhile: a window that closes,
    or a program that ends, while the tree is being walked. AT-SPI then answers a read with an
    error ("No such object path ...", "The application no longer exists"), which for whoever
    walks the tree means only that the object is no longer there."""
    try:
        return question()
    except GLib.Error:
        return gone


def application_of(pid):
    for application in children(pyatspi.Registry.getDesktop(0)):
        if unless_gone(application.get_process_id) == pid:
            return application
    return None


def children(accessible):
    count = unless_gone(accessible.get_child_count, gone=0)
    found = (unless_gone(lambda index=index: accessible.get_child_at_index(index))
             for index in range(count))
    return [child for child in found if child is not None]


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def name(accessible):
    return unless_gone(accessible.get_name)


# Compared as roles, not as their names: newer at-spi2-core reads "push button" as "button".
LABEL = pyatspi.ROLE_LABEL
ALERT = pyatspi.ROLE_ALERT
BUTTON = pyatspi.ROLE_PUSH_BUTTON
IMAGE = pyatspi.ROLE_IMAGE


def role(accessible):
    return unless_gone(accessible.getRole)


def role_name(accessible):
    return unless_gone(accessible.getRoleName)


def interfaces(accessible):
    return unless_gone(lambda: set(accessible.get_interfaces()), gone=set())


def is_showing(accessible):
    return unless_gone(lambda: accessible.getState().contains(pyatspi.STATE_SHOWING), gone=False)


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
    assert "Press" in names, f"{name(accessible)!r} offers no Press action, only {names}"
    pressed = accessible.queryAction().doAction(names.index("Press"))
    assert pressed, f"{name(accessible)!r} refused its Press action"


class Announcements:
    """What programs on the bus ask screen readers to announce, as (message, source's name),
    from the moment this listens."""

    EVENT = "object:announcement"

    def __init__(self):
        self._heard = []
        pyatspi.Registry.registerEventListener(self._record, self.EVENT)

    def _record(self, event):
        self._heard.append((event.any_data, name(event.source)))

    def heard(self):
        # Events arrive through the main loop, which nothing else here runs.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return list(self._heard)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, self.EVENT)
