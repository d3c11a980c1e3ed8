#pragma once

// The window manager's own window menu, where the platform lets a program reach it (Windows).
// Elsewhere these do nothing and report that there is no such menu.

// The system menu of a native window, or null.
void* NativeGetSystemMenu(void* nativeWindow);
bool NativeAppendMenu(void* nativeMenu, unsigned flags, unsigned id, const char* utf8Text);
