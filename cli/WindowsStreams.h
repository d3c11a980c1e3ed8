#pragma once

// talvane-cli on Windows reads and writes exactly the bytes it does elsewhere. The C library
// there opens every stream in text mode, which writes each "\n" as "\r\n" and takes a Ctrl+Z
// for the end of the input; the arguments arrive in the ANSI code page, not in UTF-8; and a
// console shows UTF-8 only once told to; and a file's name goes to the C library in the ANSI
// code page too, unless it is given in UTF-16.

#ifdef _WIN32

#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include <windows.h>

#include <shellapi.h>

namespace talvane_cli_windows {

inline std::string Utf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? static_cast<std::size_t>(size) : 1u, '\0');
    if (size > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    }
    utf8.pop_back(); // the terminating zero
    return utf8;
}

inline std::wstring Wide(const std::string& utf8)
{
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring wide(size > 0 ? static_cast<std::size_t>(size) : 1u, L'\0');
    if (size > 0) {
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    }
    wide.pop_back(); // the terminating zero
    return wide;
}

// Opens a file named in UTF-8 for reading, as open() does elsewhere: through the wide-character
// call, since the narrow one reads its name in the ANSI code page, where most of Unicode (and,
// outside a Russian Windows, Cyrillic) has no place. _O_NOINHERIT is Windows' O_CLOEXEC: no
// program started later gets the descriptor.
inline int OpenForReading(const std::string& utf8Path)
{
    return ::_wopen(Wide(utf8Path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

inline UINT g_consoleCodePage = 0;

inline void RestoreConsoleCodePage()
{
    ::SetConsoleOutputCP(g_consoleCodePage);
}

// Binary standard streams and files, the arguments in UTF-8 (replacing argc and argv for the
// rest of the run), and a console that shows the UTF-8 output.
inline void PrepareStreams(int& argc, char**& argv)
{
    _fmode = _O_BINARY;
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);

    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    int count = 0;
    if (wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) {
            arguments.push_back(Utf8(wide[i]));
        }
        ::LocalFree(wide);
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);
        argc = count;
        argv = pointers.data();
    }

    DWORD mode = 0;
    if (::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
        ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode)) {
        g_consoleCodePage = ::GetConsoleOutputCP();
        if (g_consoleCodePage != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
            std::atexit(RestoreConsoleCodePage);
        }
    }
}

} // namespace talvane_cli_windows

#endif // _WIN32
