"""The working window's graph as a screen reader meets it, through AT-SPI.

The quadratic calculator is opened from the main window's menu, x² + 3x + 2 = 0 is typed and
answered with real key presses, and Ctrl+R opens "Ход решения". The graph must be there under
its name, say in its description what it shows, the same sentence the working's text ends
with, and never be a place for the keyboard focus.

Run inside a private D-Bus session with the AT-SPI bus and an X display (tests/atspi/run.sh):

    graph_described.py PROGRAM

Every wait is bounded; a failure says what was awaited.
"""

import shutil
import sys
import tempfile

import pyatspi

from answer_spoken import (Atspi, Failure, GLib, descendants, find, give_keyboard, key,
                           move_focus_to, running, wait_for)

DIALOG = "Квадратное уравнение"
WORKING = "Ход решения — " + DIALOG
COEFFICIENTS = (("Коэффициент A", "1"), ("Коэффициент B", "3"), ("Коэффициент C", "2"))
SENTENCE = "парабола, ветви вверх, вершина (−1.5; −0.25), пересекает ось x в точках −2 и −1"


def graph(app):
    for node in descendants(app):
        if node.name == "График" and node.getRole() != pyatspi.ROLE_CHECK_BOX:
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def run(app, pid):
    item = wait_for("the menu item Квадратное",
                    lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Квадратное"))
    Atspi.set_timeout(300, -1)
    try:
        item.queryAction().doAction(0)
    except GLib.Error:
        pass
    Atspi.set_timeout(-1, -1)
    dialog = wait_for("the dialog " + DIALOG, lambda: find(app, pyatspi.ROLE_DIALOG, DIALOG))
    give_keyboard(pid, DIALOG)
    for field, digit in COEFFICIENTS:
        move_focus_to(dialog, field)
        key(digit)
    move_focus_to(dialog, "Ответ")
    key("space")
    key("ctrl+r")

    picture = wait_for("the graph in " + WORKING, lambda: graph(app))
    picture.clear_cache()
    if picture.description != SENTENCE:
        raise Failure("the graph describes itself as %r, not %r" % (picture.description, SENTENCE))
    if picture.getState().contains(pyatspi.STATE_FOCUSABLE):
        raise Failure("the graph takes the focus")
    working = wait_for("the working's text",
                       lambda: find(app, pyatspi.ROLE_TEXT, "Ход решения")
                       or find(app, pyatspi.ROLE_PARAGRAPH, "Ход решения"))
    last = text_of(working).rstrip("\n").split("\n")[-1]
    if last != "График: " + SENTENCE + ".":
        raise Failure("the working ends with %r" % last)
    print("ok: the graph says %r, and so does the working's last line" % SENTENCE)


def main(program):
    # The check box "График" as a new user finds it: settings of the run's own.
    config = tempfile.mkdtemp()
    try:
        with running(program, XDG_CONFIG_HOME=config) as (process, app):
            run(app, process.pid)
    finally:
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
