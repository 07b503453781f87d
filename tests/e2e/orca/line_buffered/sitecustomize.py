# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
"""Put on PYTHONPATH for Orca alone: every text file it opens for writing, its debug log among
them, is written a line at a time, so that hear.py reads each utterance as Orca speaks it rather
than when a buffer fills."""

import builtins

_open = builtins.open


def _open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _open_line_buffered
