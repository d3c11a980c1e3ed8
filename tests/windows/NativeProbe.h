#pragma once

// What the system itself says of a window of this process, for the tests that run on Qt's
// windows platform: apart from the tests, since <windows.h> and the framework's own names
// (WM_PAINT, IDOK ...) cannot meet in one file.

#include <cstdint>
#include <string>
#include <vector>

namespace talvane::test::native {

struct Styles
{
    bool caption = false, systemMenu = false, sizingFrame = false, minimiseBox = false,
         maximiseBox = false, appWindow = false, toolWindow = false;
};

// The window's styles (window: its HWND, from QWidget::winId()).
Styles StylesOf(std::uintptr_t window);

struct MenuItem
{
    unsigned id = 0; // 0 for a separator
    bool separator = false;
    std::string text; // UTF-8
};

// The items of the window's system menu, as the system shows them.
std::vector<MenuItem> SystemMenuOf(std::uintptr_t window);

// Chooses an item of the system menu as the mouse does: WM_SYSCOMMAND with its number, posted
// to the window.
void ChooseFromSystemMenu(std::uintptr_t window, unsigned id);

// From now on, counts the calls that module (a DLL of this process, "qwindows.dll") makes to
// Direct3DCreate9, the start of a probe of the graphics card: its import of the function is
// redirected through a counter. False when the module imports no such function.
bool CountDirect3DCreate9Calls(const char* module);
int Direct3DCreate9Calls();

} // namespace talvane::test::native
