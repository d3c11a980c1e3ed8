#pragma once

#include "platform/Wnd.h"

// A keyboard shortcut of a window while its window exists: the keys, in the toolkit's portable
// form ("Ctrl+R", "Ctrl+Shift+C"), pressed anywhere in the window send the command nID to it as
// a menu item does (WM_COMMAND from no control, so the notification lock-out lets it through, and
// ON_COMMAND rows take it).
// The window's controls never see those keys. Nothing happens while the window does not exist.
void AddAccelerator(CWnd* pWnd, const char* lpszKeys, UINT nID);
