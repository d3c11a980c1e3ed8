#pragma once

#include "calculators/System3.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"

// The calculator of three linear equations in three unknowns, by determinants.
class CSystem3Dlg : public CDialog
{
public:
    explicit CSystem3Dlg(CWnd* pParent = nullptr);
    ~CSystem3Dlg() override;

    double m_dA11 = 0;
    int m_nSignA11 = -1;
    double m_dA12 = 0;
    int m_nSignA12 = -1;
    double m_dA13 = 0;
    int m_nSignA13 = -1;
    double m_dA21 = 0;
    int m_nSignA21 = -1;
    double m_dA22 = 0;
    int m_nSignA22 = -1;
    double m_dA23 = 0;
    int m_nSignA23 = -1;
    double m_dA31 = 0;
    int m_nSignA31 = -1;
    double m_dA32 = 0;
    int m_nSignA32 = -1;
    double m_dA33 = 0;
    int m_nSignA33 = -1;
    double m_dK1 = 0;
    int m_nSignK1 = -1;
    double m_dK2 = 0;
    int m_nSignK2 = -1;
    double m_dK3 = 0;
    int m_nSignK3 = -1;
    CString m_strDet;
    CString m_strX;
    CString m_strY;
    CString m_strZ;

    // What the calculator is, for every front end: its operands, their signs and bounds.
    static constexpr const Exercise& kExercise = kSystem3Exercise;
    // The operands and the results, in the order the form is exchanged: the coefficients row
    // by row, then the constants. It is not the tab order, which runs down the columns.
    static const COperand<CSystem3Dlg> kOperands[12];
    static const CResultField<CSystem3Dlg> kResults[4];
    // Its "Ход решения" window with the keys and the system-menu item that open it.
    CWorkingViewOf<CSystem3Dlg> m_working{*this};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnChangeMagnitude();
    void OnAnswer();

    DECLARE_MESSAGE_MAP()
};
