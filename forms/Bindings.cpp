/*
 * Moves values between a dialog's controls and its members, in the direction m_bSaveAndValidate
 * gives, and on a write also sets up screen reader names and sign keys. Numbers pass through
 * ParseMagnitude on the way in and FormatMagnitude on the way out. DDV_MinMaxDouble checks the
 * member and is given no control, so it belongs right after the DDX_Text that filled that member.
 * The sign functions share one convention: position 0 of the radio group is plus, position 1 is
 * minus.
 */
#include "forms/Bindings.h"

#include "numbers/MagnitudeParse.h"
#include "numbers/NumberFormat.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "platform/Wnd.h"

namespace {

void SetTextIfDifferent(CWnd* control, const CString& text)
{
    CString current;
    control->GetWindowText(current);
    // Text that already matches is not set again, so a repeated write leaves the control
    // untouched.
    if (!(current == text))
        control->SetWindowText(text);
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetTextIfDifferent(control, CString(FormatMagnitude(value)));
        return;
    }
    CString text;
    control->GetWindowText(text);
    const std::optional<double> parsed = ParseMagnitude(text.Str());
    // Fail() ends the exchange, so the member keeps its old number and the dereference below is
    // reached only with a parsed one.
    if (!parsed) {
        AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    value = *parsed;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        SetTextIfDifferent(control, value);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    const std::vector<CWnd*> radios = pDX->PrepareCtrl(nIDC)->GetRadioGroup();
    // Stays -1 if no button is checked; on a write, a value of -1 matches no position and so
    // clears the whole group.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    for (int position = 0; position < static_cast<int>(radios.size()); ++position) {
        if (!pDX->m_bSaveAndValidate)
            radios[position]->SetCheck(position == value ? 1 : 0);
        else if (radios[position]->GetCheck())
            value = position;
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    // Both bounds are inclusive. Asking whether the value is inside, not outside, makes a NaN
    // bound or value fail, which OperandMax relies on for an unknown operand.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString message;
    AfxFormatString2(message, AFX_IDP_PARSE_REAL_RANGE, FormatMagnitude(minVal).c_str(),
                     FormatMagnitude(maxVal).c_str());
    AfxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

void DDX_MagnitudeName(CDataExchange* pDX, int nIDC, const char* spoken, double maxVal,
                       bool hasSign)
{
    if (pDX->m_bSaveAndValidate)
        return;
    std::string description = "Число без знака от 0 до " + FormatMagnitude(maxVal);
    // These are the keys that DDX_SignKeys assigns, so the two have to change together.
    if (hasSign)
        description += "; знак выбирают кнопки «+» и «--», с клавиатуры — Ctrl+минус и Ctrl+плюс";
    pDX->PrepareCtrl(nIDC)->SetAccessibleText(spoken, description.c_str());
}

void DDX_SignPairName(CDataExchange* pDX, int nIDPlus, const char* operand)
{
    if (pDX->m_bSaveAndValidate)
        return;
    static constexpr const char* kSigns[] = {"плюс", "минус"};
    const std::vector<CWnd*> radios = pDX->PrepareCtrl(nIDPlus)->GetRadioGroup();
    // Bounded by both lengths: a shorter group is not overrun, and buttons beyond the second get
    // no name here.
    for (std::size_t i = 0; i < radios.size() && i < std::size(kSigns); ++i) {
        const std::string name = std::string("Знак ") + operand + ": " + kSigns[i];
        radios[i]->SetAccessibleText(name.c_str(), nullptr);
    }
}

void DDX_SignKeys(CDataExchange* pDX, int nIDField, int nIDPlus)
{
    if (pDX->m_bSaveAndValidate)
        return;
    const std::vector<CWnd*> signs = pDX->PrepareCtrl(nIDPlus)->GetRadioGroup();
    // Both buttons are indexed below; with fewer than two the field gets no sign keys.
    if (signs.size() < 2)
        return;
    CWnd* field = pDX->PrepareEditCtrl(nIDField);
    field->SetCtrlKeyClick('-', signs[1]->GetDlgCtrlID());
    field->SetCtrlKeyClick('+', signs[0]->GetDlgCtrlID());
    // On many layouts plus is Shift and the = key, so this lets Ctrl with that key work without
    // Shift.
    field->SetCtrlKeyClick('=', signs[0]->GetDlgCtrlID());
    field->SetSignPair(signs[0], signs[1], ", плюс", ", минус");
}

void DDX_ResultName(CDataExchange* pDX, int nIDC, const char* spoken)
{
    if (!pDX->m_bSaveAndValidate)
        pDX->PrepareCtrl(nIDC)->SetAccessibleText(spoken, "Заполняется кнопкой «Ответ»");
}

void DDX_ResultLine(CDataExchange* pDX, const char* line)
{
    // Takes no control ID because the line goes to whichever control has the focus.
    if (!pDX->m_bSaveAndValidate)
        pDX->m_pDlgWnd->AnnounceAtFocus(line);
}
