#pragma once

#include "calculators/Power.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"

// The power calculator: K = A^n for a signed A and a signed n.
class CPowerDlg : public CDialog
{
public:
    explicit CPowerDlg(CWnd* pParent = nullptr);
    ~CPowerDlg() override;

    int m_nSignA = -1;
    int m_nSignN = -1;
    double m_dA = 0.0;
    double m_dN = 0.0;
    CString m_strK;

    // What the calculator is, for every front end: its operands, their signs and bounds.
    static constexpr const Exercise& kExercise = kPowerExercise;
    // The operands and the result, in table order; the exchange reads both signs first.
    static const COperand<CPowerDlg> kOperands[2];
    static const CResultField<CPowerDlg> kResults[1];
    // Its "Ход решения" window with the keys and the system-menu item that open it.
    CWorkingViewOf<CPowerDlg> m_working{*this};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnAnswer();
    void OnChangeMagnitude();

    DECLARE_MESSAGE_MAP()
};
