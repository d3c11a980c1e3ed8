#include "platform/Menu.h"

#include "platform/NativeSystemMenu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem)
{
    m_items.push_back({nFlags, nIDNewItem, CString(lpszNewItem)});
    if (m_hNativeMenu)
        return NativeAppendMenu(m_hNativeMenu, nFlags, nIDNewItem, lpszNewItem) ? TRUE : FALSE;
    return TRUE;
}
