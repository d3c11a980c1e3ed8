#pragma once

#include "forms/Bindings.h"
#include "numbers/ResultText.h"
#include "platform/Wnd.h"

#include <cstddef>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

// A calculator as data: its operands and its result fields, each naming its controls and the
// members they are bound to. DoDataExchange, the working's operands, the main window's first
// signs and the tests walk these tables, so a calculator's numbers are written down once. What
// the operands are (their names, signs and bounds) is the calculator's description, which
// every front end shares and the dialog class names as Dlg::kExercise; a row is linked to its
// operand there by its name.

// One operand: its magnitude field and the sign pair beside it, named by its "+" button (the
// "--" button follows it in the template).
template<class Dlg>
struct COperand
{
    const char* name;   // as the description names it: "A", "n", "a11"
    const char* spoken; // what a screen reader calls its field: "Коэффициент A"
    int nIDField;
    double Dlg::*pMagnitude;
    int nIDPlus;     // 0 for an operand without a sign
    int Dlg::*pSign; // null for an operand without a sign
};

template<class Dlg>
struct CResultField
{
    const char* name;   // "X1", "K", "Det"
    const char* spoken; // what a screen reader calls it: "Корень X1"
    int nIDField;
    CString Dlg::*pText;
};

template<class Dlg>
using COperandTable = std::span<const COperand<std::type_identity_t<Dlg>>>;
template<class Dlg>
using CResultTable = std::span<const CResultField<std::type_identity_t<Dlg>>>;

// The upper bound of an operand's magnitude (the lower one is 0): its description's, found by
// the operand's name.
template<class Dlg>
double OperandMax(const COperand<Dlg>& op)
{
    for (const auto& described : Dlg::kExercise.operands) {
        if (described.name == op.name)
            return described.max;
    }
    // No such operand: every read fails its range check, loudly. The tables' tests see to it
    // that it never comes to this.
    return std::numeric_limits<double>::quiet_NaN();
}

// Each magnitude field, then at once its range check. A write also names the field for a
// screen reader, with its bounds, and gives it the keys of its sign pair.
template<class Dlg>
void DDX_Magnitudes(CDataExchange* pDX, Dlg& dlg, COperandTable<Dlg> operands)
{
    for (const auto& op : operands) {
        const double max = OperandMax(op);
        DDX_Text(pDX, op.nIDField, dlg.*op.pMagnitude);
        DDV_MinMaxDouble(pDX, dlg.*op.pMagnitude, 0, max);
        DDX_MagnitudeName(pDX, op.nIDField, op.spoken, max, op.pSign != nullptr);
        if (op.pSign)
            DDX_SignKeys(pDX, op.nIDField, op.nIDPlus);
    }
}

// Each sign pair, passing over operands without one. A write also names its buttons.
template<class Dlg>
void DDX_Signs(CDataExchange* pDX, Dlg& dlg, COperandTable<Dlg> operands)
{
    for (const auto& op : operands) {
        if (op.pSign) {
            DDX_Radio(pDX, op.nIDPlus, dlg.*op.pSign);
            DDX_SignPairName(pDX, op.nIDPlus, op.name);
        }
    }
}

// Operand by operand: the magnitude, its range check, then its sign pair.
template<class Dlg>
void DDX_Operands(CDataExchange* pDX, Dlg& dlg, COperandTable<Dlg> operands)
{
    for (const auto& op : operands) {
        DDX_Magnitudes(pDX, dlg, COperandTable<Dlg>(&op, 1));
        DDX_Signs(pDX, dlg, COperandTable<Dlg>(&op, 1));
    }
}

// Each result field. A write also names the fields for a screen reader and hands it the
// results in one line, for the control that has the focus.
template<class Dlg>
void DDX_Results(CDataExchange* pDX, Dlg& dlg, CResultTable<Dlg> results)
{
    for (const auto& result : results) {
        DDX_Text(pDX, result.nIDField, dlg.*result.pText);
        DDX_ResultName(pDX, result.nIDField, result.spoken);
    }
    if (pDX->m_bSaveAndValidate)
        return;
    // In the order the dialog shows the fields, which is not always the order of the exchange.
    std::vector<ShownResult> shown;
    for (std::size_t i = 0; const CWnd* control = pDX->m_pDlgWnd->GetDlgItemAt(i); ++i) {
        for (const auto& result : results) {
            if (result.nIDField == control->GetDlgCtrlID())
                shown.push_back({result.name, (dlg.*result.pText).Str()});
        }
    }
    DDX_ResultLine(pDX, ResultLine(shown).c_str());
}

// "+" in every sign pair, in table order, as the main window sets them before a first opening.
template<class Dlg>
void SetSignsToPlus(Dlg& dlg, COperandTable<Dlg> operands)
{
    for (const auto& op : operands) {
        if (op.pSign)
            dlg.*op.pSign = 0;
    }
}
