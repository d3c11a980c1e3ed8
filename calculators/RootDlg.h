#pragma once

#include "calculators/Root.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"

// The root calculator: K = M^(1/N) for an unsigned M and a signed degree N.
class CRootDlg : public CDialog
{
public:
    explicit CRootDlg(CWnd* pParent = nullptr);
    ~CRootDlg() override;

    double m_dM = 0.0;
    double m_dN = 0.0;
    CString m_strK;
    int m_nSignN = -1;

    // What the calculator is, for every front end: its operands, their signs and bounds.
    static constexpr const Exercise& kExercise = kRootExercise;
    // The operands (M has no sign) and the result, in table order; the exchange reads the sign
    // of N last.
    static const COperand<CRootDlg> kOperands[2];
    static const CResultField<CRootDlg> kResults[1];
    // Its "Ход решения" window with the keys and the system-menu item that open it.
    CWorkingViewOf<CRootDlg> m_working{*this};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnChangeMagnitude();
    void OnAnswer();

    DECLARE_MESSAGE_MAP()
};
