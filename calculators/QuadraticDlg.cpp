#include "calculators/QuadraticDlg.h"

#include "numbers/Messages.h"
#include "numbers/ResultText.h"
#include "res/resource.h"

// clang-format off
const COperand<CQuadraticDlg> CQuadraticDlg::kOperands[3] = {
    // name  spoken           field  magnitude             "+"         sign
    {"A",    "Коэффициент A", IDC_A, &CQuadraticDlg::m_dA, IDC_PLUS_A, &CQuadraticDlg::m_nSignA},
    {"B",    "Коэффициент B", IDC_B, &CQuadraticDlg::m_dB, IDC_PLUS_B, &CQuadraticDlg::m_nSignB},
    {"C",    "Коэффициент C", IDC_C, &CQuadraticDlg::m_dC, IDC_PLUS_C, &CQuadraticDlg::m_nSignC},
};

const CResultField<CQuadraticDlg> CQuadraticDlg::kResults[2] = {
    // name  spoken       field   text
    {"X1",   "Корень X1", IDC_X1, &CQuadraticDlg::m_strX1},
    {"X2",   "Корень X2", IDC_X2, &CQuadraticDlg::m_strX2},
};
// clang-format on

CQuadraticDlg::CQuadraticDlg(CWnd* pParent) : CDialog(IDD_QUADRATIC, pParent) {}

CQuadraticDlg::~CQuadraticDlg() = default;

void CQuadraticDlg::DoDataExchange(CDataExchange* pDX)
{
    // The three magnitudes with their checks, the three signs, then the results.
    DDX_Magnitudes(pDX, *this, kOperands);
    DDX_Signs(pDX, *this, kOperands);
    DDX_Results(pDX, *this, kResults);
}

// clang-format off
BEGIN_MESSAGE_MAP(CQuadraticDlg, CDialog)
    ON_EN_CHANGE(IDC_A,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_B,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_C,  OnChangeMagnitude)
    ON_BN_CLICKED(IDC_ANSWER, OnAnswer)
END_MESSAGE_MAP()
// clang-format on

void CQuadraticDlg::OnChangeMagnitude()
{
    UpdateData(TRUE);
}

void CQuadraticDlg::OnAnswer()
{
    UpdateData(TRUE);
    // The roots as the exercise solves them, once, for these fields and the working alike.
    const Working& working = m_working.Solve();
    if (!working.Result("X1").hasValue) {
        m_strX1 = kNegativeDiscriminant;
        m_strX2 = kNegativeDiscriminant;
        UpdateData(FALSE);
        return;
    }
    const CString x1 = ResultText(working.Result("X1").value);
    const CString x2 = ResultText(working.Result("X2").value);
    UpdateData(TRUE);
    m_strX1 = x1;
    m_strX2 = x2;
    UpdateData(FALSE);
}

void CQuadraticDlg::OnOK()
{
    // The results go, on screen too; everything else the user sees, a sign chosen since the last
    // read included, is left for the default OK to read and check. Writing the whole form first
    // would put the members' older signs and values back over the user's choices.
    for (const CResultField<CQuadraticDlg>& result : kResults) {
        (this->*result.pText).Empty();
        SetDlgItemText(result.nIDField, "");
    }
    CDialog::OnOK();
}
