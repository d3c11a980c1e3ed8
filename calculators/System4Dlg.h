#pragma once

#include "calculators/System4.h"
#include "calculators/WorkingView.h"
#include "forms/Operands.h"
#include "platform/Dialog.h"

// The calculator of four linear equations in four unknowns, by determinants.
class CSystem4Dlg : public CDialog
{
public:
    explicit CSystem4Dlg(CWnd* pParent = nullptr);
    ~CSystem4Dlg() override;

    double m_dA11 = 0;
    int m_nSignA11 = -1;
    double m_dA12 = 0;
    int m_nSignA12 = -1;
    double m_dA13 = 0;
    int m_nSignA13 = -1;
    double m_dA14 = 0;
    int m_nSignA14 = -1;
    double m_dA21 = 0;
    int m_nSignA21 = -1;
    double m_dA22 = 0;
    int m_nSignA22 = -1;
    double m_dA23 = 0;
    int m_nSignA23 = -1;
    double m_dA24 = 0;
    int m_nSignA24 = -1;
    double m_dA31 = 0;
    int m_nSignA31 = -1;
    double m_dA32 = 0;
    int m_nSignA32 = -1;
    double m_dA33 = 0;
    int m_nSignA33 = -1;
    double m_dA34 = 0;
    int m_nSignA34 = -1;
    double m_dA41 = 0;
    int m_nSignA41 = -1;
    double m_dA42 = 0;
    int m_nSignA42 = -1;
    double m_dA43 = 0;
    int m_nSignA43 = -1;
    double m_dA44 = 0;
    int m_nSignA44 = -1;
    double m_dK1 = 0;
    int m_nSignK1 = -1;
    double m_dK2 = 0;
    int m_nSignK2 = -1;
    double m_dK3 = 0;
    int m_nSignK3 = -1;
    double m_dK4 = 0;
    int m_nSignK4 = -1;
    CString m_strM;
    CString m_strDet;
    CString m_strX;
    CString m_strY;
    CString m_strZ;

    // What the calculator is, for every front end: its operands, their signs and bounds.
    static constexpr const Exercise& kExercise = kSystem4Exercise;
    // The operands and the results, in the order the form is exchanged: the coefficients row
    // by row, then the constants; the result of M comes first. Neither is the tab order.
    static const COperand<CSystem4Dlg> kOperands[20];
    static const CResultField<CSystem4Dlg> kResults[5];
    // Its "Ход решения" window with the keys and the system-menu item that open it.
    CWorkingViewOf<CSystem4Dlg> m_working{*this};

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnChangeMagnitude();
    void OnAnswer();

    DECLARE_MESSAGE_MAP()
};
