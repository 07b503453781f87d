#!/usr/bin/python3
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT
"""What Orca says while a person uses Quandrel from the keyboard: Orca itself, speaking through
speech-dispatcher and espeak-ng, on a private X server under openbox. Each case starts the
program, types into the number box, tabs to "Elabora" and presses it (and OK on an error box),
and prints what Orca spoke from its debug log's SPEECH OUTPUT lines.

    hear.py PROGRAM OUTPUT_DIR [CASE...]     CASE: 49, 97, abc, long (default: all)

Run under dbus-run-session, as a user with no other Orca running: Orca will not start beside
another process named orca of the same user. hear.sh does all of that."""

import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

import xwindows  # noqa: E402
from desktop import StartedProcesses, XDesktop  # noqa: E402
from polling import WaitTimedOut, wait_for  # noqa: E402
from quandrel_window import XQuandrel  # noqa: E402

# 180 characters with no place to break a line: the error box shows them in its scrolling view.
LONG_UNWRAPPABLE = "9" * 30 + "x" * 150

# What each case types in the number box before it tabs to "Elabora" and presses it.
CASES = {"49": "49", "97": "97", "abc": "abc", "long": LONG_UNWRAPPABLE}
# The cases that bring the error box, closed with Return on its OK button.
ERROR_CASES = ("abc", "long")

# Orca writes the voice after the text, on the same line; the text may hold line breaks.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^\n]*\})?$", re.MULTILINE | re.DOTALL)
# Orca has said all it will about an action once it has been silent this long.
QUIET_SECONDS = 2.5


class OrcaLog:
    """Orca's debug log, read from a mark on."""

    def __init__(self, path):
        self.path = Path(path)
        self.mark = 0

    def text(self):
        try:
            return self.path.read_bytes().decode(errors="replace")
        except FileNotFoundError:
            return ""

    def set_mark(self):
        self.mark = len(self.text())

    def spoken(self):
        return SPOKEN.findall(self.text()[self.mark:])

    def wait_until_quiet(self, what, expect_speech=True, until=None, timeout=30):
        """Waits for the first utterance after the mark (if one is expected), or for one that
        holds until, then until Orca has said nothing new for QUIET_SECONDS, and gives what it
        said."""
        # Not heard in time is a finding to print, not an error: what Orca did say still counts.
        try:
            if until is not None:
                wait_for(lambda: any(until in line for line in self.spoken()),
                         f"Orca to say {until!r} after {what}", timeout=timeout)
            elif expect_speech:
                wait_for(self.spoken, f"Orca to speak after {what}", timeout=timeout)
        except WaitTimedOut as silence:
            return [*self.spoken(), f"({silence})"]
        heard, since = self.spoken(), time.monotonic()
        deadline = time.monotonic() + timeout
        while time.monotonic() - since < QUIET_SECONDS and time.monotonic() < deadline:
            time.sleep(0.2)
            now = self.spoken()
            if now != heard:
                heard, since = now, time.monotonic()
        return heard


def write_speech_settings(home, folder):
    """A copy of the system's speech-dispatcher settings in folder, playing into ALSA's null
    device: a machine with no sound card, whose default output would fail, still speaks."""
    shutil.copytree("/etc/speech-dispatcher", folder, dirs_exist_ok=True)
    with open(Path(folder) / "speechd.conf", "a") as settings:
        settings.write('\nAudioOutputMethod "alsa"\n')
    (Path(home) / ".asoundrc").write_text("pcm.!default { type null }\nctl.!default { type null }\n")


def write_orca_settings(home):
    """Speech on, the version's own defaults for the rest, and no window of Orca's own."""
    folder = Path(home) / ".local/share/orca"
    folder.mkdir(parents=True, exist_ok=True)
    settings = folder / "user-settings.conf"
    if not settings.exists():
        settings.write_text(json.dumps({
            "general": {"enableSpeech": True, "showMainWindow": False, "firstStart": False},
            "profiles": {"default": {"profile": ["Default", "default"],
                                     "enableSpeech": True, "showMainWindow": False}},
            "keybindings": {}, "pronunciations": {}}, indent=2))


class Listener(StartedProcesses):
    """speech-dispatcher and Orca, started on the desktop of this process's environment."""

    def __init__(self, output):
        super().__init__()
        self.output = Path(output)
        self.log = OrcaLog(self.output / "orca-debug.log")

    def _spawn(self, name, command, **options):
        with open(self.output / f"{name}.log", "wb") as log:
            process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, **options)
        self.processes.append(process)
        return process

    def start(self):
        write_orca_settings(os.environ["HOME"])
        speech_settings = self.output / "speech-dispatcher"
        write_speech_settings(os.environ["HOME"], speech_settings)
        if self.log.path.exists():
            self.log.path.unlink()
        # Started here rather than by Orca's first connection, and with SIGPIPE ignored (Python
        # ignores it, and restore_signals=False passes that on): a client that hangs up early
        # kills a speech-dispatcher that takes the signal's default.
        self._spawn("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                         "--config-dir", str(speech_settings)],
                    restore_signals=False)
        socket = Path(os.environ["XDG_RUNTIME_DIR"]) / "speech-dispatcher/speechd.sock"
        wait_for(socket.exists, f"speech-dispatcher's socket {socket}", timeout=30)
        orca = self._spawn("orca", ["orca", "--replace", f"--debug-file={self.log.path}"],
                           restore_signals=False,
                           env=dict(os.environ, PYTHONPATH=str(HERE / "line_buffered")))

        def greeting():
            if orca.poll() is not None:
                raise RuntimeError(f"Orca ended with status {orca.returncode}:\n"
                                   + (self.output / "orca.log").read_text(errors="replace"))
            return self.log.spoken()

        # Orca says "Screen reader on." once it listens.
        wait_for(greeting, "Orca to start speaking", timeout=60)
        self.log.wait_until_quiet("its start")



def run_case(name, program_path, output, log):
    """What Orca said at each step of the case, as (step, utterances)."""
    program = XQuandrel(program_path, output / f"quandrel-{name}.log", "it_IT.UTF-8")
    try:
        wait_for(lambda: program.has_focus("Numero"), "the focus in the number box")
        log.wait_until_quiet("the window's opening", expect_speech=False)
        steps = []
        text = CASES[name]
        log.set_mark()
        program.type(text)
        xwindows.press_key("Tab")
        # Orca may fall seconds behind the keys: what it says of the button belongs here.
        steps.append((f"typed {name}, Tab", log.wait_until_quiet("Tab", until="Elabora")))
        log.set_mark()
        xwindows.press_key("space")
        if name in ERROR_CASES:
            steps.append(("space on Elabora", log.wait_until_quiet("Elabora", until="OK")))
            log.set_mark()
            xwindows.press_key("Return")
            wait_for(lambda: xwindows.active_window() == program.window,
                     "the main window to be active again after OK")
            # The focus comes back to "Elabora".
            steps.append(("Return on OK", log.wait_until_quiet("OK", until="Elabora")))
        else:
            steps.append(("space on Elabora", log.wait_until_quiet("Elabora")))
        return steps
    finally:
        program.stop()


def condensed(utterances):
    """Key echo of a long typed text as one line a count, as in 'x ' x 150."""
    lines = []
    for utterance, count in ((u, len(list(group))) for u, group in itertools.groupby(utterances)):
        lines.append(repr(utterance) + (f" x {count}" if count > 1 else ""))
    return lines


def main():
    program_path, output = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    names = sys.argv[3:] or list(CASES)
    output.mkdir(parents=True, exist_ok=True)
    if "XDG_RUNTIME_DIR" not in os.environ:
        os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="quandrel-listener-")
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.strip()
    print(f"{version}, Qt of the program: "
          + subprocess.run(["dpkg-query", "-W", "-f=${Version}\\n", "libqt6widgets6"],
                           capture_output=True, text=True).stdout.split("\n")[0])
    failures = 0
    with XDesktop(output / "desktop", 1280, 1024), Listener(output) as listener:
        for name in names:
            try:
                heard = run_case(name, program_path, output, listener.log)
            except Exception as error:  # one case's failure should not hide the others' speech
                failures += 1
                print(f"== {name}: FAILED: {error}")
                continue
            print(f"== {name}")
            for step, utterances in heard:
                print(f"  {step}:")
                for line in condensed(utterances):
                    print(f"    SPEECH OUTPUT: {line}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
