#!/usr/bin/env python3
"""Nothing the program starts outlives it: on an X display without a session bus, where the
D-Bus library would autolaunch one (dbus-launch, then a dbus-daemon that stays), the program is
started, its main window awaited, and the window ended with Esc, as a user ends it. This script
is the child subreaper of everything below it, so a process that the program (or a helper of
it) leaves behind becomes this script's child however it detached, and is found here.

    no_leftovers.py PROGRAM

Prints FAIL and exits 1 on a leftover process or a failed step; every process started here is
ended on the way out. Needs Xvfb, xdotool and dbus-launch (Debian xvfb, xdotool, dbus-x11).
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
TITLE = "Zorvik  Version 3.0"


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def children_of(pid):
    """The live processes whose parent is pid, with their command lines."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
            if int(fields[1]) != pid or fields[0] == b"Z":
                continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                found[int(entry)] = cmdline.read().replace(b"\0", b" ").decode(errors="replace")
        except (OSError, IndexError, ValueError):
            continue
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def main():
    if len(sys.argv) != 2:
        fail("usage: no_leftovers.py PROGRAM")
    program = sys.argv[1]
    missing = [tool for tool in ("Xvfb", "xdotool", "dbus-launch") if not shutil.which(tool)]
    if missing:
        fail("not installed: " + " ".join(missing) +
             " (Debian xvfb, xdotool, dbus-x11; scripts/install-deps.sh installs them)")
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        fail("cannot become the subreaper of the program's processes")

    work = tempfile.mkdtemp()
    started = []
    try:
        display_file = os.path.join(work, "display")
        # The first free display, or the first free one of TALVANE_TEST_DISPLAYS=FIRST-LAST.
        wanted = os.environ.get("TALVANE_TEST_DISPLAYS", "")
        if wanted:
            first, _, last = wanted.partition("-")
            if not (first.isdigit() and last.isdigit() and int(first) <= int(last)):
                fail("TALVANE_TEST_DISPLAYS must be FIRST-LAST (e.g. 200-299), not " + wanted)
            candidates = [[":%d" % n] for n in range(int(first), int(last) + 1)
                          if not os.path.exists("/tmp/.X%d-lock" % n)
                          and not os.path.exists("/tmp/.X11-unix/X%d" % n)]
        else:
            candidates = [[]]
        for candidate in candidates:
            with open(display_file, "w") as display_out, \
                    open(os.path.join(work, "xvfb.log"), "a") as log:
                xvfb = subprocess.Popen(
                    ["Xvfb"] + candidate + ["-displayfd", str(display_out.fileno()), "-screen",
                                            "0", "1024x768x24", "-nolisten", "tcp"],
                    pass_fds=[display_out.fileno()], stderr=log)
            if wait_for(lambda: os.path.getsize(display_file) > 0 or xvfb.poll() is not None, 10) \
                    and os.path.getsize(display_file) > 0:
                break
            xvfb.kill()
            xvfb.wait()
        else:
            fail("Xvfb did not start")
        started.append(xvfb)
        with open(display_file) as display_in:
            display = ":" + display_in.read().strip()

        # An X session without a session bus: no address, and a fresh runtime folder with no
        # user bus in it.
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = {key: value for key, value in os.environ.items()
               if key not in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                              "XDG_SESSION_TYPE", "AT_SPI_BUS_ADDRESS")}
        env.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
        tool_env = dict(env)

        with open(os.path.join(work, "program.log"), "w") as log:
            talvane = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT)
        started.append(talvane)
        search = subprocess.run(
            ["timeout", "15", "xdotool", "search", "--sync", "--onlyvisible", "--name",
             "^" + TITLE + "$"], env=tool_env, capture_output=True, text=True)
        windows = search.stdout.split()
        if not windows:
            fail("the main window did not appear")
        # No window manager: the window is given the keyboard focus directly.
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], env=tool_env,
                       capture_output=True, timeout=15)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Escape"], env=tool_env,
                       capture_output=True, timeout=15)
        try:
            status = talvane.wait(timeout=15)
        except subprocess.TimeoutExpired:
            fail("Esc did not end the program")
        if status != 0:
            with open(os.path.join(work, "program.log")) as log:
                fail(f"the program ended with status {status}:\n" + log.read())

        reap()
        leftovers = {pid: cmdline for pid, cmdline in children_of(os.getpid()).items()
                     if pid != xvfb.pid}
        for pid in leftovers:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if leftovers:
            fail("still running after the program ended: " +
                 "; ".join(f"{pid} {cmdline}" for pid, cmdline in sorted(leftovers.items())))
        print("PASS: nothing the program started outlived it")
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
        reap()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
