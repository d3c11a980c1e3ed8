// Finds the top-level window of a running program by its caption, as a user sees it on the
// Windows desktop, checks its client area and closes it as the close box does.
//
//   WindowProbe CAPTION WIDTH MIN_HEIGHT MAX_HEIGHT
//
// The client area is WIDTH pixels wide and MIN_HEIGHT to MAX_HEIGHT high. Waits up to two
// minutes for the window; exits 0 when it was found, had that client area and its program
// ended after the close.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Search
{
    std::wstring caption;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    if (::IsWindowVisible(window) && search.caption == text) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

std::wstring Widen(const char* text)
{
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.pop_back();
    return wide;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: WindowProbe CAPTION WIDTH MIN_HEIGHT MAX_HEIGHT\n");
        return 2;
    }
    Search search{Widen(argv[1])};
    const long width = std::strtol(argv[2], nullptr, 10);
    const long minHeight = std::strtol(argv[3], nullptr, 10);
    const long maxHeight = std::strtol(argv[4], nullptr, 10);

    const ULONGLONG deadline = ::GetTickCount64() + 120000;
    while (!search.found && ::GetTickCount64() < deadline) {
        ::EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            ::Sleep(100);
    }
    if (!search.found) {
        std::printf("no visible window captioned \"%s\" appeared\n", argv[1]);
        return 1;
    }

    RECT client{};
    RECT frame{};
    ::GetClientRect(search.found, &client);
    ::GetWindowRect(search.found, &frame);
    const long clientWidth = client.right - client.left;
    const long clientHeight = client.bottom - client.top;
    std::printf("window \"%s\": client area %ld x %ld, frame %ld x %ld at %ld, %ld\n", argv[1],
                clientWidth, clientHeight, frame.right - frame.left, frame.bottom - frame.top,
                frame.left, frame.top);
    bool ok = clientWidth == width && clientHeight >= minHeight && clientHeight <= maxHeight;
    if (!ok)
        std::printf("expected a client area %ld wide and %ld to %ld high\n", width, minHeight,
                    maxHeight);

    DWORD processId = 0;
    ::GetWindowThreadProcessId(search.found, &processId);
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, processId);
    ::PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (process) {
        if (::WaitForSingleObject(process, 60000) != WAIT_OBJECT_0) {
            std::printf("the program did not end after its window was closed\n");
            ok = false;
        }
        ::CloseHandle(process);
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}
