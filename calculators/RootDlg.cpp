#include "calculators/RootDlg.h"

#include "numbers/ResultText.h"
#include "res/resource.h"

// clang-format off
const COperand<CRootDlg> CRootDlg::kOperands[2] = {
    // name  spoken             field  magnitude        "+"         sign
    {"M",    "Число M",         IDC_M, &CRootDlg::m_dM, 0,          nullptr},
    {"N",    "Степень корня N", IDC_N, &CRootDlg::m_dN, IDC_PLUS_N, &CRootDlg::m_nSignN},
};

const CResultField<CRootDlg> CRootDlg::kResults[1] = {
    // name  spoken         field  text
    {"K",    "Результат K", IDC_K, &CRootDlg::m_strK},
};
// clang-format on

CRootDlg::CRootDlg(CWnd* pParent) : CDialog(IDD_ROOT, pParent) {}

CRootDlg::~CRootDlg() = default;

void CRootDlg::DoDataExchange(CDataExchange* pDX)
{
    // M before N, then K; the sign of N last, so a failing magnitude leaves it as it was.
    DDX_Magnitudes(pDX, *this, kOperands);
    DDX_Results(pDX, *this, kResults);
    DDX_Signs(pDX, *this, kOperands);
}

// clang-format off
BEGIN_MESSAGE_MAP(CRootDlg, CDialog)
    ON_EN_CHANGE(IDC_M,       OnChangeMagnitude)
    ON_EN_CHANGE(IDC_N,       OnChangeMagnitude)
    ON_BN_CLICKED(IDC_ANSWER, OnAnswer)
END_MESSAGE_MAP()
// clang-format on

void CRootDlg::OnChangeMagnitude()
{
    UpdateData(TRUE);
}

void CRootDlg::OnAnswer()
{
    UpdateData(TRUE);
    const CString k = ResultText(m_working.Solve().Result("K").value);
    UpdateData(TRUE);
    m_strK = k;
    UpdateData(FALSE);
}
