#include "tests/windows/NativeProbe.h"

#include <windows.h>

namespace talvane::test::native {

namespace {

HWND Handle(std::uintptr_t window)
{
    return reinterpret_cast<HWND>(window);
}

std::string Narrow(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

} // namespace

Styles StylesOf(std::uintptr_t window)
{
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(Handle(window), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(Handle(window), GWL_EXSTYLE));
    Styles styles;
    styles.caption = (style & WS_CAPTION) == WS_CAPTION;
    styles.systemMenu = style & WS_SYSMENU;
    styles.sizingFrame = style & WS_THICKFRAME;
    styles.minimiseBox = style & WS_MINIMIZEBOX;
    styles.maximiseBox = style & WS_MAXIMIZEBOX;
    styles.appWindow = exStyle & WS_EX_APPWINDOW;
    styles.toolWindow = exStyle & WS_EX_TOOLWINDOW;
    return styles;
}

std::vector<MenuItem> SystemMenuOf(std::uintptr_t window)
{
    std::vector<MenuItem> items;
    const HMENU menu = ::GetSystemMenu(Handle(window), FALSE);
    if (!menu)
        return items;
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 255;
        if (!::GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        MenuItem item;
        item.separator = info.fType & MFT_SEPARATOR;
        item.id = item.separator ? 0 : info.wID;
        item.text = Narrow(text);
        items.push_back(item);
    }
    return items;
}

void ChooseFromSystemMenu(std::uintptr_t window, unsigned id)
{
    ::PostMessageW(Handle(window), WM_SYSCOMMAND, id, 0);
}

} // namespace talvane::test::native
