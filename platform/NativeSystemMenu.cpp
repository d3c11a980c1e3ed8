/*
 * Reaches a window's own system menu through Win32 calls; on other platforms both functions only
 * report failure.
 */
#include "platform/NativeSystemMenu.h"

#ifdef _WIN32

#include <string>
#include <windows.h>

void* NativeGetSystemMenu(void* nativeWindow)
{
    return nativeWindow ? ::GetSystemMenu(static_cast<HWND>(nativeWindow), FALSE) : nullptr;
}

bool NativeAppendMenu(void* nativeMenu, unsigned flags, unsigned id, const char* utf8Text)
{
    const char* text = utf8Text ? utf8Text : "";
    // The length -1 makes the count include the terminating null, so "Open" gives 5; a failed
    // conversion gives 0, and the buffer still gets one character.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
    const bool separator = (flags & MF_SEPARATOR) != 0;
    return ::AppendMenuW(static_cast<HMENU>(nativeMenu), flags, id,
                         separator ? nullptr : wide.c_str()) != 0;
}

#else

void* NativeGetSystemMenu(void*)
{
    return nullptr;
}

bool NativeAppendMenu(void*, unsigned, unsigned, const char*)
{
    return false;
}

#endif
