#pragma once

#include "calculators/Quadratic.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"

// The quadratic equation calculator.
class CQuadraticDlg : public CDialog
{
public:
    explicit CQuadraticDlg(CWnd* pParent = nullptr);
    ~CQuadraticDlg() override;

    double m_dA = 0;
    double m_dB = 0;
    double m_dC = 0;
    int m_nSignA = -1;
    int m_nSignB = -1;
    int m_nSignC = -1;
    CString m_strX1;
    CString m_strX2;

    // What the calculator is, for every front end: its operands, their signs and bounds.
    static constexpr const Exercise& kExercise = kQuadraticExercise;
    // The operands and the results, in the order the form is exchanged.
    static const COperand<CQuadraticDlg> kOperands[3];
    static const CResultField<CQuadraticDlg> kResults[2];
    // Its "Ход решения" window with the keys and the system-menu item that open it.
    CWorkingViewOf<CQuadraticDlg> m_working{*this};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Clears the results, then the default OK.
    void OnOK() override;

    void OnChangeMagnitude();
    void OnAnswer();

    DECLARE_MESSAGE_MAP()
};
