# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""What a screen reader reads: the programs on the accessibility bus and their controls."""

import pyatspi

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
