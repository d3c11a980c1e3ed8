/*
 * Finds and runs message-map handlers. OnCmdMsg asks FindMessageEntry for a row; the search starts
 * at the map of the object's own class, through the virtual GetMessageMap, and follows the base
 * links to the empty root map defined here.
 */
#include "platform/CmdTarget.h"

#include <algorithm>

const CMessageMap* CCmdTarget::GetThisMessageMap()
{
    static constexpr CMessageEntry entries[] = {{0, 0, 0, {}, nullptr}};
    static constexpr CMessageMap map = {nullptr, entries};
    return &map;
}

const CMessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const CMessageEntry* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    // Derived maps come first, so a class's row overrides its base's row for the same message.
    for (const CMessageMap* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const CMessageEntry& entry : map->entries) {
            if (!entry.pfn || entry.nMessage != nMessage)
                continue;
            if (nMessage != WM_COMMAND)
                return &entry;
            // A list row has nID 0, so it is matched by its list alone.
            const bool served = entry.ids.empty()
                                    ? entry.nID == nID
                                    : std::ranges::find(entry.ids, nID) != entry.ids.end();
            if (entry.nCode == nCode && served)
                return &entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode)
{
    const CMessageEntry* entry = FindMessageEntry(WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!entry)
        return FALSE;
    // Invoke reads the command number back from the low word of wParam.
    CMsgArgs args{WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(nCode)), 0};
    entry->pfn(this, args);
    return TRUE;
}
