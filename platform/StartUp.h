#pragma once

// What main() arranges before the toolkit's application exists.

// Keeps the toolkit from starting a session bus of its own. Qt asks the session bus for the
// accessibility bus as the first window shows; where the environment names no bus and the user
// has none at $XDG_RUNTIME_DIR/bus, the D-Bus library would "autolaunch" one on the X display
// (dbus-launch), and that dbus-daemon outlives the program. Here the bus is then named as one
// that does not exist, so the toolkit goes on without it, as it would without D-Bus at all.
void AfxKeepOffAutolaunchedSessionBus();

// Watches the toolkit's messages while its application is made. When no platform can start
// (no X display, no Wayland compositor), the toolkit would abort the program with a core dump;
// instead the program says in one line which platform and display it tried and how to choose
// them, and exits with status 1. What the toolkit says on the way is held back meanwhile and
// passed on once the application stands.
class CPlatformStartGuard
{
public:
    CPlatformStartGuard(int argc, char** argv);
    ~CPlatformStartGuard();
    CPlatformStartGuard(const CPlatformStartGuard&) = delete;
    CPlatformStartGuard& operator=(const CPlatformStartGuard&) = delete;
};
