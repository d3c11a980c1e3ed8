#pragma once

// Puts plain text (UTF-8) on the system clipboard, in place of what was there.
void SetClipboardText(const char* lpszText);
