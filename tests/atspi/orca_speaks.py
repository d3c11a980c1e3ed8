"""What Orca says while Talvane is used from the keyboard.

Orca runs on the private buses with its speech written to its debug log. Each calculator is
opened from the main window's menu in turn; its first field gets a digit and Ctrl+Minus, and
the log must then hold the field's name with "минус"; "Ответ" is pressed with Space, and the
log must then hold the result line, the same results that talvane-cli gives for the exercise.

Run inside a private D-Bus session with the AT-SPI bus and an X display (tests/atspi/run.sh):

    orca_speaks.py PROGRAM TALVANE-CLI

Every wait is bounded; a failure says what was awaited and what Orca said instead.
"""

import os
import re
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import Atspi, GLib

from answer_spoken import Failure, find, focused, give_keyboard, key, running, wait_for

# One row per calculator: its menu item, its caption, the fields that get a digit in tab order
# (the others keep their 0), the field whose number Ctrl+Minus then makes negative, and the
# same exercise for talvane-cli.
CALCULATORS = (
    ("Квадратное", "Квадратное уравнение",
     (("Коэффициент A", "1"), ("Коэффициент B", "3"), ("Коэффициент C", "2")),
     "Коэффициент A", ["quadratic", "-1", "3", "2"]),
    ("Возведение в степень", "Возведение степень",
     (("Основание A", "2"), ("Показатель n", "3")), "Основание A", ["power", "-2", "3"]),
    ("Извлечение корня", "Извлечение корня n-ной степени",
     (("Число M", "8"), ("Степень корня N", "3")), "Степень корня N", ["root", "8", "-3"]),
    ("С 3-мя неизвестными", "Матрица с 3-мя неизвестными",
     (("Коэффициент a11", "2"), ("Свободный член k1", "4"), ("Коэффициент a22", "1"),
      ("Свободный член k2", "5"), ("Коэффициент a33", "1"), ("Свободный член k3", "6")),
     "Коэффициент a11", ["system3", "-2", "0", "0", "4", "0", "1", "0", "5", "0", "0", "1", "6"]),
    ("С 4-мя неизвестными", "Матрица с 4-мя неизвестными",
     (("Коэффициент a11", "2"), ("Свободный член k1", "4"), ("Коэффициент a22", "1"),
      ("Свободный член k2", "5"), ("Коэффициент a33", "1"), ("Свободный член k3", "6"),
      ("Коэффициент a44", "1"), ("Свободный член k4", "7")),
     "Коэффициент a11", ["system4", "-2", "0", "0", "0", "4", "0", "1", "0", "0", "5",
                         "0", "0", "1", "0", "6", "0", "0", "0", "1", "7"]),
)

# Orca as installed, except that its debug log is written line by line: it buffers the file,
# and the test reads what it says as it says it.
ORCA = """
import builtins, runpy, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1, *args[1:], **kwargs)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")


# How long to wait for Orca: it speaks within a second on an idle machine, but the whole suite
# running beside it on every processor can hold it up for many; a wait ends as soon as it speaks.
LOADED = 60


class Log:
    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def mark(self):
        self.seen = len(self.lines())

    def spoken(self):
        return [m.group(1) for line in self.lines()[self.seen:] for m in [SPOKEN.search(line)]
                if m]

    def expect_focus(self, name):
        """Orca has followed the focus to the object named name."""
        wait_for("Orca to follow the focus to " + name,
                 lambda: any("Changing locusOfFocus" in line and ("| %s]" % name) in line
                             for line in self.lines()[self.seen:]), timeout=LOADED)

    def expect(self, what, text):
        try:
            wait_for("Orca to say %r after %s" % (text, what),
                     lambda: any(text in said for said in self.spoken()), timeout=LOADED)
        except Failure as failure:
            raise Failure("%s; Orca said %r" % (failure, self.spoken())) from None
        print("ok: after %s Orca says %r" % (what, text))


def result_line(cli, exercise):
    out = subprocess.run([cli] + exercise, capture_output=True, text=True, check=True,
                         timeout=10).stdout
    return ", ".join(out.strip().split("\t"))


def open_calculator(app, pid, item_name, caption):
    item = wait_for("the menu item " + item_name,
                    lambda: find(app, pyatspi.ROLE_MENU_ITEM, item_name))
    # The item's action runs the calculator's modal loop before it answers, so the call gives
    # up; one made while the program was still busy may be lost: it is made again.
    for attempt in range(3):
        Atspi.set_timeout(300, -1)
        try:
            item.queryAction().doAction(0)
        except GLib.Error:
            pass
        Atspi.set_timeout(-1, -1)
        try:
            dialog = wait_for("the dialog " + caption,
                              lambda: find(app, pyatspi.ROLE_DIALOG, caption), timeout=5)
            break
        except Failure:
            if attempt == 2:
                raise
    give_keyboard(pid, caption)
    return dialog


def tab_to(dialog, name, log):
    """Tab until the field named name has the focus, each step at Orca's pace: a key once Orca
    has spoken the object the last one reached, as a listening user waits."""
    for _ in range(40):
        current = wait_for("the focus in the dialog", lambda: focused(dialog))
        if current.name == name:
            return
        log.mark()
        key("Tab")
        moved = wait_for("the focus to move on from " + current.name,
                         lambda: (focused(dialog) or current) != current and focused(dialog))
        log.expect_focus(moved.name)
    raise Failure("%s never got the focus" % name)


def run(app, pid, cli, log):
    for item_name, caption, fields, negative, exercise in CALCULATORS:
        dialog = open_calculator(app, pid, item_name, caption)
        # Each field's 0 is selected as Tab reaches it, so one digit replaces it.
        for name, digit in fields:
            tab_to(dialog, name, log)
            key(digit)
            if name == negative:
                log.mark()
                key("ctrl+minus")
                log.expect("Ctrl+Minus in " + name, name + ", минус")
        tab_to(dialog, "Ответ", log)
        log.mark()
        key("space")
        log.expect("Space on Ответ in " + caption, result_line(cli, exercise))
        key("Escape")
        wait_for("the dialog %s to close" % caption,
                 lambda: find(app, pyatspi.ROLE_DIALOG, caption) is None)
        give_keyboard(pid, "Zorvik")


def main(program, cli):
    work = tempfile.mkdtemp()
    log = Log(os.path.join(work, "orca.log"))
    prefs = os.path.join(work, "prefs")
    os.mkdir(prefs)
    output = open(os.path.join(work, "orca.out"), "w")
    orca = subprocess.Popen([sys.executable, "-c", ORCA, "--replace", "-u", prefs, "--debug-file", log.path],
                            stdout=output, stderr=subprocess.STDOUT,
                            env=dict(os.environ, LANG="C.UTF-8", LANGUAGE=""))
    try:
        try:
            wait_for("Orca to start", lambda: any("Startup complete" in line
                                                  for line in log.lines()), timeout=30)
        except Failure:
            with open(output.name, encoding="utf-8", errors="replace") as said:
                print(said.read(), file=sys.stderr)
            raise
        with running(program) as (process, app):
            give_keyboard(process.pid, "Zorvik")
            run(app, process.pid, cli, log)
    finally:
        orca.terminate()
        try:
            orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait(timeout=10)


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
