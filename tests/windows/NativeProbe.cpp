/*
 * Reads window styles and system menus straight from Win32, and redirects one import of a loaded
 * module so that its calls can be counted. The window functions turn the integer they are given
 * back into an HWND and keep nothing between calls. The counting functions share two globals:
 * CountDirect3DCreate9Calls stores the real address and patches the module's import table,
 * CountedCreate9 then adds one per call and forwards it, and Direct3DCreate9Calls reads the total.
 * Calls made before the patch are not counted.
 */
#include "tests/windows/NativeProbe.h"

#include <windows.h>

namespace talvane::test::native {

namespace {

HWND Handle(std::uintptr_t window)
{
    return reinterpret_cast<HWND>(window);
}

using Create9 = void*(WINAPI*)(UINT);
Create9 g_create9 = nullptr;
int g_create9Calls = 0;

void* WINAPI CountedCreate9(UINT version)
{
    ++g_create9Calls;
    return g_create9(version);
}

std::string Narrow(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size includes the terminating zero, since the length passed is -1: "ab" gives 3, and
    // pop_back leaves 2. A failed conversion gives 0, raised to 1 so that pop_back has something
    // to remove and the result is empty.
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
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a mere non-zero test would take a
    // plain border for a caption.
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
    // FALSE asks for the window's own copy; TRUE would reset it to the default menu and lose any
    // added items.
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

bool CountDirect3DCreate9Calls(const char* module)
{
    const HMODULE base = ::GetModuleHandleA(module);
    const HMODULE d3d9 = ::GetModuleHandleA("d3d9.dll");
    if (!base || !d3d9)
        return false;
    const auto target = reinterpret_cast<ULONG_PTR>(::GetProcAddress(d3d9, "Direct3DCreate9"));
    auto* bytes = reinterpret_cast<BYTE*>(base);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(bytes + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // Each imported DLL's table of addresses, which the module calls through.
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(bytes + imports.VirtualAddress);
         dll->Name; ++dll) {
        for (auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(bytes + dll->FirstThunk);
             entry->u1.Function; ++entry) {
            // The loader has already put resolved addresses here, so the import is recognised by
            // its address, not by name.
            if (entry->u1.Function != target)
                continue;
            DWORD protection = 0;
            ::VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, PAGE_READWRITE,
                             &protection);
            // Stored before the entry changes, so that a call arriving at once can already be
            // forwarded.
            g_create9 = reinterpret_cast<Create9>(target);
            entry->u1.Function = reinterpret_cast<ULONG_PTR>(&CountedCreate9);
            ::VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, protection,
                             &protection);
            return true;
        }
    }
    return false;
}

int Direct3DCreate9Calls()
{
    return g_create9Calls;
}

} // namespace talvane::test::native
