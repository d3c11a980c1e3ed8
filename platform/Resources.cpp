#include "platform/Resources.h"

namespace {

template<class T>
const T* FindById(std::span<const T* const> table, UINT nID)
{
    for (const T* entry : table) {
        if (entry->id == nID)
            return entry;
    }
    return nullptr;
}

const char* FindPath(std::span<const ImageEntry> table, UINT nID)
{
    for (const ImageEntry& entry : table) {
        if (entry.id == nID)
            return entry.path;
    }
    return nullptr;
}

} // namespace

const DialogTemplate* AfxFindDialogTemplate(UINT nID)
{
    return FindById(AfxGetResourceTable().dialogs, nID);
}

const MenuTemplate* AfxFindMenu(UINT nID)
{
    return FindById(AfxGetResourceTable().menus, nID);
}

const char* AfxFindString(UINT nID)
{
    for (const StringEntry& entry : AfxGetResourceTable().strings) {
        if (entry.id == nID)
            return entry.text;
    }
    return nullptr;
}

const char* AfxFindIconPath(UINT nID)
{
    return FindPath(AfxGetResourceTable().icons, nID);
}

const char* AfxFindBitmapPath(UINT nID)
{
    return FindPath(AfxGetResourceTable().bitmaps, nID);
}
