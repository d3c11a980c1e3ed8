#include "calculators/PowerDlg.h"

#include "numbers/ResultText.h"
#include "res/resource.h"

// clang-format off
const COperand<CPowerDlg> CPowerDlg::kOperands[2] = {
    // name  spoken          field  magnitude         "+"               sign
    {"A",    "Основание A",  IDC_A, &CPowerDlg::m_dA, IDC_POWER_PLUS_A, &CPowerDlg::m_nSignA},
    {"n",    "Показатель n", IDC_N, &CPowerDlg::m_dN, IDC_PLUS_N,       &CPowerDlg::m_nSignN},
};

const CResultField<CPowerDlg> CPowerDlg::kResults[1] = {
    // name  spoken         field  text
    {"K",    "Результат K", IDC_K, &CPowerDlg::m_strK},
};
// clang-format on

CPowerDlg::CPowerDlg(CWnd* pParent) : CDialog(IDD_POWER, pParent) {}

CPowerDlg::~CPowerDlg() = default;

void CPowerDlg::DoDataExchange(CDataExchange* pDX)
{
    // Both signs first, so they are read even when a magnitude fails; then A before n.
    DDX_Signs(pDX, *this, kOperands);
    DDX_Magnitudes(pDX, *this, kOperands);
    DDX_Results(pDX, *this, kResults);
}

// clang-format off
BEGIN_MESSAGE_MAP(CPowerDlg, CDialog)
    ON_BN_CLICKED(IDC_ANSWER, OnAnswer)
    ON_EN_CHANGE(IDC_A,       OnChangeMagnitude)
    ON_EN_CHANGE(IDC_N,       OnChangeMagnitude)
END_MESSAGE_MAP()
// clang-format on

void CPowerDlg::OnChangeMagnitude()
{
    UpdateData(TRUE);
}

void CPowerDlg::OnAnswer()
{
    UpdateData(TRUE);
    const CString k = ResultText(m_working.Solve().Result("K").value);
    UpdateData(TRUE);
    m_strK = k;
    UpdateData(FALSE);
}
