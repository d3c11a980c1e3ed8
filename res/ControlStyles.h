#pragma once

#include "platform/WinTypes.h"

// The control styles the calculator templates share, so that each template reads as a table
// of controls.
namespace styles {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDefaultButton = kChild | BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kLabel = kChild | SS_LEFT | WS_GROUP;
constexpr DWORD kPlus = kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP;
constexpr DWORD kMinus = kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE;
constexpr DWORD kEdge = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;

constexpr DWORD kCalculatorDialog = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr WORD kRussian = 1049;
constexpr WORD kEnglish = 1033;

} // namespace styles
