/*
 * Stores each appended menu item and passes it to the mirror, if set.
 */
#include "platform/Menu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem)
{
    m_items.push_back({nFlags, nIDNewItem, CString(lpszNewItem)});
    if (m_mirror)
        m_mirror(m_items.back());
    return TRUE;
}
