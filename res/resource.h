#pragma once

// Every number of the program's resources, commands and controls.

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_MAIN_DIALOG 102
#define IDD_QUADRATIC 130
#define IDD_POWER 131
#define IDD_ROOT 132
#define IDD_SYSTEM3 135
#define IDD_SYSTEM4 136

// Strings, icon, menu and bitmap.
#define IDS_ABOUTBOX 101
#define IDR_MAINFRAME 128
#define IDR_MAIN_MENU 129
#define IDB_BACKGROUND 134

// The About item of the system menu.
#define IDM_ABOUTBOX 0x0010

// Menu commands.
#define ID_EXIT 1000
#define ID_QUADRATIC 32771
#define ID_SYSTEM3 32772
#define ID_SYSTEM4 32773
#define ID_POWER 32774
#define ID_ROOT 32775
#define ID_ABOUT 32776

// The Answer button of every calculator.
#define IDC_ANSWER 1019

// Quadratic equation calculator.
#define IDC_QUAD_EQUATION 1004
#define IDC_QUAD_LABEL_A 1005
#define IDC_QUAD_A 1006
#define IDC_QUAD_LABEL_B 1007
#define IDC_QUAD_B 1008
#define IDC_QUAD_LABEL_C 1009
#define IDC_QUAD_C 1010
#define IDC_QUAD_PLUS_A 1011
#define IDC_QUAD_MINUS_A 1012
#define IDC_QUAD_PLUS_B 1013
#define IDC_QUAD_MINUS_B 1014
#define IDC_QUAD_PLUS_C 1015
#define IDC_QUAD_MINUS_C 1016
#define IDC_QUAD_X1 1017
#define IDC_QUAD_X2 1018
