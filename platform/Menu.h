#pragma once

#include "platform/String.h"

#include <functional>
#include <vector>

// A window's system menu. The window manager's own window menu is out of the program's reach,
// so the window offers the same items as its context menu; choosing an item sends WM_SYSCOMMAND
// with the item's number.
class CMenu
{
public:
    struct Item
    {
        UINT nFlags;
        UINT nID;
        CString text;
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Appends a separator (MF_SEPARATOR) or a command (MF_STRING).
    BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const char* lpszNewItem = nullptr);

    const std::vector<Item>& GetItems() const { return m_items; }

    // Where the window's own system menu is within the program's reach (Windows), each item
    // appended from now on goes there too.
    void SetNativeMirror(std::function<void(const Item&)> mirror) { m_mirror = std::move(mirror); }

private:
    std::vector<Item> m_items;
    std::function<void(const Item&)> m_mirror;
};
