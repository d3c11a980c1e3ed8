#pragma once

// The native side of the program's windows on Windows, where the windows platform gives each
// top-level widget a window of its own: what Qt's flags cannot ask for. Nothing here is used
// on the other platforms, nor on Windows under another of Qt's platforms (offscreen).

#include <cstdint>

class QWidget;

namespace talvane::native {

// Whether the toolkit's top-level widgets are windows of the system's (the windows platform).
bool HasNativeWindows();

// A taskbar button of its own for window, as a dialog whose template has WS_EX_APPWINDOW has
// it, before the window is first shown. The style stays through the toolkit's later changes
// of the window's styles (KeepAppWindowStyle).
void SetAppWindowStyle(QWidget* window);

// To be offered every native message of a window given SetAppWindowStyle: keeps the style in
// a change of the window's extended styles.
void KeepAppWindowStyle(void* message);

// A WM_SYSCOMMAND of the program's own, from the native system menu (an item appended with
// AppendToSystemMenu): true with its parameters, false for any other message and for the
// system's own commands (moving, minimising, closing ...), which the system carries out.
bool IsProgramSysCommand(void* message, std::uintptr_t* wParam, std::intptr_t* lParam);

// Appends a separator (isSeparator) or the item id with text (UTF-8) to window's native system
// menu; nothing where the window has none.
void AppendToSystemMenu(QWidget* window, bool isSeparator, unsigned id, const char* text);

} // namespace talvane::native
