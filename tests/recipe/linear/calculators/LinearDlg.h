#pragma once

#include "calculators/Linear.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"

// The linear equation calculator: X = −B / A for a signed A and a signed B.
class CLinearDlg : public CDialog
{
public:
    explicit CLinearDlg(CWnd* pParent = nullptr);
    ~CLinearDlg() override;

    double m_dA = 0;
    double m_dB = 0;
    int m_nSignA = -1;
    int m_nSignB = -1;
    CString m_strX;

    static constexpr const Exercise& kExercise = kLinearExercise;
    static const COperand<CLinearDlg> kOperands[2];
    static const CResultField<CLinearDlg> kResults[1];
    CWorkingViewOf<CLinearDlg> m_working{*this};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnChangeMagnitude();
    void OnAnswer();

    DECLARE_MESSAGE_MAP()
};
