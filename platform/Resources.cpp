/*
 * Looks up the program's resources by number in one shared table, which is kept by pointer and not
 * copied, so it must outlive its use. The finders scan a list from the start and give null when no
 * table is set or no entry matches.
 */
#include "platform/Resources.h"

#include <type_traits>

namespace {

const ResourceTable* g_pTable = nullptr;

// The entry numbered nID among entries (held by value or through pointers), or null.
template<class Entries>
auto FindById(const Entries& entries, UINT nID)
{
    using Held = typename Entries::value_type;
    using Entry = std::remove_cv_t<std::remove_pointer_t<Held>>;
    // Bound by reference: where the list holds entries by value, &held then points into the table
    // itself and stays valid after the return, while a copy would leave it dangling. Among
    // duplicate numbers the first wins.
    for (const Held& held : entries) {
        const Entry* entry = nullptr;
        if constexpr (std::is_pointer_v<Held>)
            entry = held;
        else
            entry = &held;
        if (entry->id == nID)
            return entry;
    }
    return static_cast<const Entry*>(nullptr);
}

} // namespace

const ResourceTable* AfxSetResourceTable(const ResourceTable* pTable)
{
    const ResourceTable* previous = g_pTable;
    g_pTable = pTable;
    return previous;
}

const ResourceTable* AfxGetResourceTable()
{
    return g_pTable;
}

const DialogTemplate* AfxFindDialogTemplate(UINT nID)
{
    return g_pTable ? FindById(g_pTable->dialogs, nID) : nullptr;
}

const MenuTemplate* AfxFindMenu(UINT nID)
{
    return g_pTable ? FindById(g_pTable->menus, nID) : nullptr;
}

const char* AfxFindString(UINT nID)
{
    const StringEntry* entry = g_pTable ? FindById(g_pTable->strings, nID) : nullptr;
    return entry ? entry->text : nullptr;
}

const char* AfxFindIconPath(UINT nID)
{
    const ImageEntry* entry = g_pTable ? FindById(g_pTable->icons, nID) : nullptr;
    return entry ? entry->path : nullptr;
}

const char* AfxFindBitmapPath(UINT nID)
{
    const ImageEntry* entry = g_pTable ? FindById(g_pTable->bitmaps, nID) : nullptr;
    return entry ? entry->path : nullptr;
}
