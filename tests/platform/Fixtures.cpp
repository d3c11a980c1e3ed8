/*
 * Builds the constant resource table that the framework's own tests run on: two small dialog
 * templates and two message strings. Each template points to its array of controls, and
 * fixtureResources gathers templates and strings into one table, whose address FixtureResources
 * installs for the length of a test.
 */
#include "tests/platform/Fixtures.h"

namespace talvane::test {
namespace {

using enum CtlClass;

// The style bits that every control in both templates shares; each item adds its own.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// clang-format off
constexpr DialogItem kFieldsItems[] = {
    {Button, IDOK,         "OK",     100,  5, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
    {Button, IDCANCEL,     "Cancel", 100, 25, 50, 14, kChild | WS_TABSTOP,                    0},
    {Edit,   kFirstField,  "",        10,  5, 50, 14, kChild | WS_BORDER | WS_TABSTOP,        0},
    {Edit,   kSecondField, "",        10, 25, 50, 14, kChild | WS_BORDER | WS_TABSTOP,        0},
};
// clang-format on

constexpr DialogTemplate kFields = {
    kFieldsTemplate,
    "Fields",
    0,
    0,
    160,
    50,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
    0,
    0,
    8,
    "MS Sans Serif",
    1033,
    kFieldsItems,
};

// clang-format off
constexpr DialogItem kSignItems[] = {
    {Button, IDOK,        "OK",     100,  5, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP,             0},
    {Edit,   kFirstField, "",        10,  5, 50, 14, kChild | WS_BORDER | WS_TABSTOP,                    0},
    {Button, kPlus,       "+",       65,  5, 25, 15, kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP, 0},
    {Button, kMinus,      "--",      90,  5, 25, 15, kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE,            0},
};
// clang-format on

constexpr DialogTemplate kSign = {
    kSignTemplate,
    "Sign",
    0,
    0,
    160,
    30,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
    0,
    0,
    8,
    "MS Sans Serif",
    1033,
    kSignItems,
};

// A template must be listed here to be found by its id. kMissingTemplate stays out, since
// ModalTest needs a dialog that cannot be created.
const DialogTemplate* const kDialogs[] = {&kFields, &kSign};
constexpr StringEntry kStrings[] = {
    {61713, "Please enter a number."},
    {61715, "Please enter a number between %1 and %2."},
};

} // namespace

const ResourceTable& fixtureResources()
{
    // A function-local static keeps one address until the program ends, so the pointer given to
    // AfxSetResourceTable stays valid between calls. The empty braces leave those parts of the
    // table without entries.
    static const ResourceTable table = {kDialogs, {}, kStrings, {}, {}, "0"};
    return table;
}

} // namespace talvane::test
