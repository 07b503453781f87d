# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""Waiting for something another process does, without a fixed sleep."""

import time


class WaitTimedOut(AssertionError):
    pass


def wait_for(condition, what, timeout=15.0, interval=0.05):
    """Calls condition until it gives a true value and returns that value.

    The timeout only bounds a failure: a slow machine costs time, never a wrong result.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise WaitTimedOut(f"gave up after {timeout:g} s waiting for {what}")
        time.sleep(interval)
