#pragma once

// Every number of the program's resources, commands and controls. A control number means the
// same thing in every template that uses it: 1006 is the field of A wherever there is one.

#include "platform/WinTypes.h"

// Dialog templates.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_MAIN_DIALOG = 102;
constexpr UINT IDD_QUADRATIC = 130;
constexpr UINT IDD_POWER = 131;
constexpr UINT IDD_ROOT = 132;
constexpr UINT IDD_SYSTEM3 = 135;
constexpr UINT IDD_SYSTEM4 = 136;

// Strings, icon, menu and bitmap.
constexpr UINT IDS_ABOUTBOX = 101;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_MAIN_MENU = 129;
constexpr UINT IDB_BACKGROUND = 134;

// The About item of the system menu.
constexpr UINT IDM_ABOUTBOX = 0x0010;
// A calculator's "Ход решения…" item of its system menu.
constexpr UINT IDM_WORKING = 0x0020;
// The main window's "Журнал…" item of its system menu.
constexpr UINT IDM_JOURNAL = 0x0030;

// Menu commands.
constexpr UINT ID_EXIT = 1000;
constexpr UINT ID_QUADRATIC = 32771;
constexpr UINT ID_SYSTEM3 = 32772;
constexpr UINT ID_SYSTEM4 = 32773;
constexpr UINT ID_POWER = 32774;
constexpr UINT ID_ROOT = 32775;
constexpr UINT ID_ABOUT = 32776;

// A calculator's keys: Ctrl+R opens its "Ход решения" window, Ctrl+Shift+C copies its answer.
constexpr UINT ID_WORKING = 32777;
constexpr UINT ID_COPY_ANSWER = 32778;
// Ctrl+J in the main window and in every calculator opens the journal.
constexpr UINT ID_JOURNAL = 32779;

// The controls of the calculators, by what they hold.
enum : int
{
    // The Answer button of every calculator.
    IDC_ANSWER = 1019,

    // Labels of the quadratic and power calculators.
    IDC_EQUATION = 1004,
    IDC_LABEL_A = 1005,
    IDC_LABEL_B = 1007,
    IDC_LABEL_C = 1009,
    IDC_POWER_LABEL_A = 1020,
    IDC_POWER_LABEL_N = 1021,

    // Magnitude fields of single numbers: A (quadratic and power), B, C, the exponent or degree
    // N (power and root) and M (root; in the four-unknown system, the result M).
    IDC_A = 1006,
    IDC_B = 1008,
    IDC_C = 1010,
    IDC_N = 1023,
    IDC_M = 1031,

    // Their sign pairs, "+" then "--".
    IDC_PLUS_A = 1011,
    IDC_MINUS_A = 1012,
    IDC_PLUS_B = 1013,
    IDC_MINUS_B = 1014,
    IDC_PLUS_C = 1015,
    IDC_MINUS_C = 1016,
    IDC_POWER_PLUS_A = 1025,
    IDC_POWER_MINUS_A = 1026,
    IDC_PLUS_N = 1027,
    IDC_POWER_MINUS_N = 1028,
    IDC_ROOT_MINUS_N = 1037,

    // Result fields: the two roots, and the power or root K.
    IDC_X1 = 1017,
    IDC_X2 = 1018,
    IDC_K = 1029,

    // The systems: coefficient fields (numbered down the columns) and constant fields.
    IDC_A11 = 1039,
    IDC_A21 = 1040,
    IDC_A31 = 1041,
    IDC_A12 = 1042,
    IDC_A22 = 1043,
    IDC_A32 = 1044,
    IDC_A13 = 1045,
    IDC_A23 = 1046,
    IDC_A33 = 1047,
    IDC_K1 = 1048,
    IDC_K2 = 1049,
    IDC_K3 = 1050,
    IDC_A41 = 1083,
    IDC_A42 = 1088,
    IDC_A43 = 1092,
    IDC_K4 = 1095,
    IDC_A44 = 1096,
    IDC_A34 = 1097,
    IDC_A24 = 1098,
    IDC_A14 = 1099,

    // Their sign pairs, named by the "+" button; the "--" button follows it.
    IDC_PLUS_A11 = 1051,
    IDC_MINUS_A11 = 1052,
    IDC_PLUS_A21 = 1053,
    IDC_MINUS_A21 = 1054,
    IDC_PLUS_A31 = 1055,
    IDC_MINUS_A31 = 1056,
    IDC_PLUS_A12 = 1057,
    IDC_MINUS_A12 = 1058,
    IDC_PLUS_A22 = 1059,
    IDC_MINUS_A22 = 1060,
    IDC_PLUS_A32 = 1061,
    IDC_MINUS_A32 = 1062,
    IDC_PLUS_A13 = 1063,
    IDC_MINUS_A13 = 1064,
    IDC_PLUS_A23 = 1065,
    IDC_MINUS_A23 = 1066,
    IDC_PLUS_A33 = 1067,
    IDC_MINUS_A33 = 1068,
    IDC_PLUS_K1 = 1069,
    IDC_MINUS_K1 = 1070,
    IDC_PLUS_K2 = 1071,
    IDC_MINUS_K2 = 1072,
    IDC_PLUS_K3 = 1073,
    IDC_MINUS_K3 = 1074,
    IDC_PLUS_A41 = 1106,
    IDC_MINUS_A41 = 1107,
    IDC_PLUS_A42 = 1116,
    IDC_MINUS_A42 = 1117,
    IDC_PLUS_A43 = 1126,
    IDC_MINUS_A43 = 1127,
    IDC_PLUS_A14 = 1130,
    IDC_MINUS_A14 = 1131,
    IDC_PLUS_A24 = 1132,
    IDC_MINUS_A24 = 1133,
    IDC_PLUS_A34 = 1134,
    IDC_MINUS_A34 = 1135,
    IDC_PLUS_A44 = 1136,
    IDC_MINUS_A44 = 1137,
    IDC_PLUS_K4 = 1138,
    IDC_MINUS_K4 = 1139,

    // The systems' result fields: the determinant and the unknowns (M is IDC_M).
    IDC_DET = 1075,
    IDC_X = 1076,
    IDC_Y = 1077,
    IDC_Z = 1078,
};
