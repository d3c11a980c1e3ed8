/*
 * Keeps menu items in the order appended; null text becomes empty.
 */
#include "platform/Menu.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem)
{
    m_items.push_back({nFlags, nIDNewItem, CString(lpszNewItem)});
    return TRUE;
}
