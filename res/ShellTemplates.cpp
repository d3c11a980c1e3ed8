// The main window and the About box.

#include "res/ControlStyles.h"
#include "res/Templates.h"
#include "res/resource.h"
#include "version/Version.h"

using namespace styles;
using enum CtlClass;

namespace {

// The minimise box needs the system menu style beside it, and there is no maximise box. DS_SETFONT
// makes the template's point size and face count.
constexpr DWORD kMainStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kAboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// clang-format off
constexpr DialogItem kAboutItems[] = {
    // class id          text                                        x    y   cx   cy  style
    {Static, IDC_STATIC, "#128",                                     11,  17,  21, 20, kChild | SS_ICON,                0},
    {Static, IDC_STATIC, "Zorvik\t         Version 3.0",             40,  10, 133,  8, kLabel | SS_NOPREFIX,           0},
    {Static, IDC_STATIC, TALVANE_LEGAL_COPYRIGHT,                    40,  21, 145,  8, kLabel,                         0},
    {Button, IDOK,       "OK",                                       178,  7,  32, 14, kDefaultButton | WS_GROUP,      0},
    {Static, IDC_STATIC, "Found a mistake or have a wish? Write to\n"
                         "talvane-bugs@example.org",                 41,  33, 158, 22, kLabel,                         0},
};
// clang-format on

} // namespace

// The size is the client area below the menu bar, in dialog units: with base units of 6 by 13
// pixels, 196 * 6 / 4 = 294 and 9 * 13 / 8 = 14.6, shown as 15. The item list is empty, so the
// window offers its commands through the menu.
const DialogTemplate kMainTemplate = {
    IDD_MAIN_DIALOG,
    "Zorvik  Version 3.0",
    0,
    0,
    196,
    9,
    kMainStyle,
    WS_EX_APPWINDOW,
    IDR_MAIN_MENU,
    8,
    "MS Sans Serif",
    kEnglish,
    {},
};

// The icon item's text "#128" repeats the number of IDR_MAINFRAME, so the two must change
// together.
const DialogTemplate kAboutTemplate = {
    IDD_ABOUTBOX,    "About",  0,           0, 217, 63, kAboutStyle, 0, 0, 8,
    "MS Sans Serif", kEnglish, kAboutItems,
};
