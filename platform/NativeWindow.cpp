/*
 * Reaches the Win32 windows beneath Qt's top-level widgets to give them a taskbar button and extra
 * system menu items. Unless Qt runs on its windows platform, WindowOf gives null and the functions
 * taking a widget do nothing. The other two inspect native messages handed to them.
 */
#include "platform/NativeWindow.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <windows.h>

namespace talvane::native {

bool HasNativeWindows()
{
    return QGuiApplication::platformName() == QStringLiteral("windows");
}

namespace {

// winId creates the native window if there is none yet, so this works before the first show.
HWND WindowOf(QWidget* window)
{
    return window && HasNativeWindows() ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

} // namespace

void SetAppWindowStyle(QWidget* window)
{
    const HWND hwnd = WindowOf(window);
    if (!hwnd)
        return;
    const LONG_PTR exStyle = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if (!(exStyle & WS_EX_APPWINDOW))
        ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_APPWINDOW);
}

void KeepAppWindowStyle(void* message)
{
    const MSG* msg = static_cast<const MSG*>(message);
    // Qt sets a window's extended styles afresh from its flags when they change.
    if (msg->message == WM_STYLECHANGING && msg->wParam == WPARAM(GWL_EXSTYLE))
        reinterpret_cast<STYLESTRUCT*>(msg->lParam)->styleNew |= WS_EX_APPWINDOW;
}

// Windows uses the low four bits itself, so they are masked off: 0xF012 compares as 0xF010 and is
// left to the system. The outputs are written only when the result is true.
bool IsProgramSysCommand(void* message, std::uintptr_t* wParam, std::intptr_t* lParam)
{
    const MSG* msg = static_cast<const MSG*>(message);
    // The system's own commands are SC_SIZE (0xF000) and above; the program's are below.
    if (msg->message != WM_SYSCOMMAND || (msg->wParam & 0xFFF0) >= SC_SIZE)
        return false;
    *wParam = msg->wParam;
    *lParam = msg->lParam;
    return true;
}

void AppendToSystemMenu(QWidget* window, bool isSeparator, unsigned id, const char* text)
{
    const HWND hwnd = WindowOf(window);
    const HMENU menu = hwnd ? ::GetSystemMenu(hwnd, FALSE) : nullptr;
    if (!menu)
        return;
    if (isSeparator) {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    const std::wstring wide = QString::fromUtf8(text ? text : "").toStdWString();
    ::AppendMenuW(menu, MF_STRING, id, wide.c_str());
}

} // namespace talvane::native
