#pragma once

#include "platform/WinTypes.h"

#include <span>

// The program's resources as data: dialog templates, menus, the string table and the images.
// The framework finds each by number, as resources are found in a module.

constexpr int IDC_STATIC = -1;

enum class CtlClass
{
    Button,
    Edit,
    Static,
};

// One control of a dialog template. Positions and sizes are dialog units. A static icon names
// its icon as "#<number>".
struct DialogItem
{
    CtlClass ctlClass;
    int id;
    const char* text;
    short x, y, cx, cy;
    DWORD style;
    DWORD exStyle;
};

struct DialogTemplate
{
    UINT id;
    const char* caption;
    short x, y, cx, cy; // cx and cy give the client area
    DWORD style;
    DWORD exStyle;
    UINT menu; // 0: no menu
    WORD pointSize;
    const char* faceName;
    WORD language;
    std::span<const DialogItem> items; // template order: creation, tab and group order
};

// A menu item: a command, a separator (MF_SEPARATOR) or a pop-up (MF_POPUP) with its items.
struct MenuItem
{
    const char* text;
    UINT id;
    UINT flags;
    std::span<const MenuItem> popup;
};

struct MenuTemplate
{
    UINT id;
    WORD language;
    std::span<const MenuItem> items;
};

struct StringEntry
{
    UINT id;
    const char* text;
};

// An icon or bitmap: its number and the path of its file among the embedded resources.
struct ImageEntry
{
    UINT id;
    const char* path;
};

struct ResourceTable
{
    std::span<const DialogTemplate* const> dialogs;
    std::span<const MenuTemplate* const> menus;
    std::span<const StringEntry> strings;
    std::span<const ImageEntry> icons;
    std::span<const ImageEntry> bitmaps;
    const char* version; // the program's version, "3.0.0.1"
};

// The resources the framework finds by number: the program hands its table over at start-up
// (a test hands over its own). Returns the table handed over before.
const ResourceTable* AfxSetResourceTable(const ResourceTable* pTable);
// The table in use, or null before one has been handed over.
const ResourceTable* AfxGetResourceTable();

// Each returns null when the program has no resource of that number.
const DialogTemplate* AfxFindDialogTemplate(UINT nID);
const MenuTemplate* AfxFindMenu(UINT nID);
const char* AfxFindString(UINT nID);
const char* AfxFindIconPath(UINT nID);
const char* AfxFindBitmapPath(UINT nID);

// The framework's own strings, which the program's string table carries.
constexpr UINT AFX_IDP_PARSE_REAL = 61713;       // a field's text is not a number
constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 61715; // a number lies outside its bounds
