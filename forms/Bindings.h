#pragma once

#include "platform/DataExchange.h"
#include "platform/String.h"

// The bindings a calculator's exchange table is made of. On a read (m_bSaveAndValidate) each
// takes its control into its member, and a failing check shows its message, puts the focus on
// the control and ends the exchange. On a write each puts its member into the control,
// replacing the control's text only where it differs.

// A magnitude field: read by ParseMagnitude, written in the 15-digit form.
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// A result field: the control's whole text.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A sign pair, named by its first radio button: the position of the checked button among the
// radio buttons of its group, or -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// On a read only: the member must lie within minVal and maxVal.
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);

// On a write only: the names a screen reader gives the controls of an operand or a result,
// derived from the calculator's tables. A magnitude field: its spoken name and a description
// with its bounds; a sign pair, named by its "+" button: "Знак A: плюс" and "Знак A: минус"; a
// result field: its spoken name.
void DDX_MagnitudeName(CDataExchange* pDX, int nIDC, const char* spoken, double maxVal,
                       bool hasSign);
void DDX_SignPairName(CDataExchange* pDX, int nIDPlus, const char* operand);
void DDX_ResultName(CDataExchange* pDX, int nIDC, const char* spoken);
// On a write only: the results in one line ("X1 = 2, X2 = 1") for the control that has the
// focus, which a screen reader then reads out, as it reads no field away from the focus. The
// control's own description comes back once the focus leaves it.
void DDX_ResultLine(CDataExchange* pDX, const char* line);
// On a write only: the keys of a sign pair, named by its "+" button, in its magnitude field:
// Ctrl+Minus clicks "--", Ctrl+Plus and Ctrl+= click "+", the focus staying in the field.
void DDX_SignKeys(CDataExchange* pDX, int nIDField, int nIDPlus);
