#pragma once

#include "platform/Dialog.h"

// The two real roots of A·x² + B·x + C = 0, from signed coefficients.
struct QuadraticRoots
{
    bool negativeDiscriminant; // also when the discriminant is not a number
    double x1;                 // (√D − b) / (2a)
    double x2;                 // (−b − √D) / (2a)
};

QuadraticRoots SolveQuadratic(double a, double b, double c);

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

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Clears the results before the default OK.
    void OnOK() override;

    void OnChangeMagnitude();
    void OnAnswer();

    DECLARE_MESSAGE_MAP()
};
