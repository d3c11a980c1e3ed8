#include "platform/StandardOutput.h"

#include <cstdio>

#ifdef _WIN32

#include <algorithm>
#include <cerrno>
#include <string>

#include <windows.h>

namespace {

int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

std::wstring Utf16(std::string_view utf8)
{
    if (utf8.empty()) {
        return {};
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

// The console's own output handle, after attaching to the console of the program that started
// this one, if it has one.
HANDLE ParentConsole()
{
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return INVALID_HANDLE_VALUE;
    }
    return ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
}

bool WriteConsoleText(HANDLE console, std::string_view text)
{
    const std::wstring wide = Utf16(text);
    const wchar_t* data = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
        // A console takes a limited amount in one call.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 8192));
        DWORD written = 0;
        if (!::WriteConsoleW(console, data, chunk, &written, nullptr) || written == 0) {
            errno = ErrnoOf(::GetLastError());
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool WriteBytes(HANDLE file, std::string_view text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr) || written == 0) {
            errno = ErrnoOf(::GetLastError());
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool WriteStandardOutput(std::string_view text)
{
    // A program started with its output redirected, or from a console program that hands its
    // handles on, has a standard output; one started from a console as a window program has
    // none.
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE attached = INVALID_HANDLE_VALUE;
    if (output == nullptr || output == INVALID_HANDLE_VALUE) {
        attached = ParentConsole();
        output = attached;
    }
    if (output == INVALID_HANDLE_VALUE) {
        errno = EBADF; // started with no console and no redirection: nowhere to write
        return false;
    }
    DWORD mode = 0;
    const bool ok =
        ::GetConsoleMode(output, &mode) ? WriteConsoleText(output, text) : WriteBytes(output, text);
    if (attached != INVALID_HANDLE_VALUE) {
        ::CloseHandle(attached);
    }
    return ok;
}

#else

bool WriteStandardOutput(std::string_view text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && written;
}

#endif
