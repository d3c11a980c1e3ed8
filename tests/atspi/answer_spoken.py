"""Talvane as a screen reader meets it, through AT-SPI.

The quadratic calculator is opened from the main window's menu; its fields are filled and
"Ответ" is pressed with real key presses. The object that has the focus must then describe the
results, and a property-change event for its description must have come from it: that is what
a screen reader speaks for the focused object. Then once more with a field that does not hold a
number: its message boxes are dismissed with Enter, the focus ends in that field, and the field
carries the results in front of its own description.

Run inside a private D-Bus session with the AT-SPI bus and an X display (tests/atspi/run.sh):

    answer_spoken.py PROGRAM

Every wait is bounded; a failure says what was awaited.
"""

import contextlib
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
DIALOG = "Квадратное уравнение"
BOX = "Talvane"  # a message box is captioned with the program's name
# 1 x² + 3 x + 2 = 0, as its result fields show the roots.
COEFFICIENTS = (("Коэффициент A", "1"), ("Коэффициент B", "3"), ("Коэффициент C", "2"))
RESULTS = "X1 = -1, X2 = -2"
FIELD_OWN = "Число без знака от 0 до 9999999"


class Failure(Exception):
    pass


events = []


def on_event(event):
    events.append((event.type, event.source, event.any_data))


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=15.0):
    """Polls probe, with the events dispatched, until it gives something true."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None  # an object that went away while we looked at it
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(0.05)


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        for i in range(node.childCount - 1, -1, -1):
            child = node.getChildAtIndex(i)
            if child is not None:
                stack.append(child)


def find(root, role, name):
    for node in descendants(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def focused(root):
    for node in descendants(root):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def focused_named(root, name):
    node = focused(root)
    return node if node is not None and node.name == name else None


def message_box(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == BOX and window.getRole() in (
                pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            return window
    return None


def current_description(node):
    # The event names the object, not its new text (Qt 6.4), so libatspi may still hold the old
    # description: ask the program.
    node.clear_cache()
    return node.description


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(keys), check=True, timeout=10)


def give_keyboard(pid, title):
    """With no window manager, nobody gives a new window the keyboard: the X input focus goes
    to it once it is mapped."""

    def mapped():
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", title],
            capture_output=True, text=True, timeout=10).stdout.split()
        return found[-1] if found else None

    window = wait_for("the X window " + title, mapped)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)


def move_focus_to(dialog, name, keys=("Tab",)):
    """Presses the keys until the object named name has the focus, as a keyboard user does."""
    for _ in range(30):
        current = wait_for("the focus in the dialog", lambda: focused(dialog))
        if current.name == name:
            return current
        key(*keys)
        pump()
    raise Failure("%s never got the focus" % name)


def expect_spoken(dialog, name, since):
    """The object named name has the focus, describes the results (in front of its own
    description, if it has one), and sent the event for its description."""
    target = wait_for("the focus on " + name, lambda: focused_named(dialog, name))

    def sent():
        data = [d for t, s, d in events[since:] if t == DESCRIPTION_CHANGED and s == target]
        return data or None

    data = wait_for("%s from %s" % (DESCRIPTION_CHANGED, name), sent)
    description = current_description(target)
    if description != RESULTS and not description.startswith(RESULTS + ". "):
        raise Failure("%s describes itself as %r, not with %r" % (name, description, RESULTS))
    print("ok: %s describes %r (the event carries: %s)" % (name, description,
                                                           type(data[-1]).__name__))
    return description


def run(app, pid):
    item = wait_for("the menu item Квадратное",
                    lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Квадратное"))
    # The item's action runs the calculator's modal loop before it answers: the call may give
    # up at once, the dialog is what counts.
    Atspi.set_timeout(300, -1)
    try:
        item.queryAction().doAction(0)
    except GLib.Error:
        pass
    Atspi.set_timeout(-1, -1)
    dialog = wait_for("the dialog " + DIALOG, lambda: find(app, pyatspi.ROLE_DIALOG, DIALOG))
    give_keyboard(pid, DIALOG)

    # Each field's 0 is selected as Tab reaches it, so one digit replaces it.
    for field, digit in COEFFICIENTS:
        move_focus_to(dialog, field)
        key(digit)
    answer = move_focus_to(dialog, "Ответ")
    own = current_description(answer)
    since = len(events)
    key("space")
    expect_spoken(dialog, "Ответ", since)

    # The focus moves on: the button's own description comes back.
    key("Tab")
    wait_for("the focus off Ответ", lambda: focused(dialog) and not focused_named(dialog, "Ответ"))
    wait_for("Ответ's own description again", lambda: current_description(answer) == own)

    # C holds a text that is not a number: one box at once, and two more on "Ответ" (its read
    # and its read again), each dismissed with Enter.
    move_focus_to(dialog, COEFFICIENTS[2][0], keys=("shift+Tab",))
    for keystroke, boxes in (("x", 1), ("space", 2)):
        if keystroke == "space":
            move_focus_to(dialog, "Ответ")
            since = len(events)
        key(keystroke)
        for _ in range(boxes):
            box = wait_for("a message box", lambda: message_box(app))
            give_keyboard(pid, "^%s$" % BOX)
            key("Return")
            wait_for("the message box to close", lambda: message_box(app) != box)
    description = expect_spoken(dialog, COEFFICIENTS[2][0], since)
    if FIELD_OWN not in description:
        raise Failure("%s lost its own description: %r" % (COEFFICIENTS[2][0], description))


@contextlib.contextmanager
def running(program, **extra_env):
    """The program started on X with its accessibility on, as a screen reader finds it: the
    process and its application on the accessibility bus, for the block; then it is ended."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               **extra_env)
    process = subprocess.Popen([program], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            if process.poll() is not None:
                raise Failure("the program ended with status %d" % process.returncode)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == process.pid:
                    return app
            return None

        yield process, wait_for("the program on the accessibility bus", application, timeout=30)
    finally:
        process.kill()
        process.wait(timeout=10)


def main(program):
    # Listening before the program starts: it sends only the events somebody listens to.
    pyatspi.Registry.registerEventListener(on_event, DESCRIPTION_CHANGED)
    with running(program) as (process, app):
        run(app, process.pid)


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
