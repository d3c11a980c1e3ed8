/*
 * Connects the linear equation's form to its arithmetic. The kOperands and kResults tables bind
 * each control to a member, DoDataExchange moves values along them, and OnAnswer reads the form,
 * solves and writes X back.
 */
#include "calculators/LinearDlg.h"

#include "numbers/ResultText.h"
#include "res/resource.h"

// clang-format off
const COperand<CLinearDlg> CLinearDlg::kOperands[2] = {
    // name  spoken           field  magnitude          "+"         sign
    {"A",    "Коэффициент A", IDC_A, &CLinearDlg::m_dA, IDC_PLUS_A, &CLinearDlg::m_nSignA},
    {"B",    "Коэффициент B", IDC_B, &CLinearDlg::m_dB, IDC_PLUS_B, &CLinearDlg::m_nSignB},
};

const CResultField<CLinearDlg> CLinearDlg::kResults[1] = {
    // name  spoken      field  text
    {"X",    "Корень X", IDC_X, &CLinearDlg::m_strX},
};
// clang-format on

CLinearDlg::CLinearDlg(CWnd* pParent) : CDialog(IDD_LINEAR, pParent) {}

CLinearDlg::~CLinearDlg() = default;

void CLinearDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Operands(pDX, *this, kOperands);
    DDX_Results(pDX, *this, kResults);
}

// clang-format off
BEGIN_MESSAGE_MAP(CLinearDlg, CDialog)
    ON_EN_CHANGE(IDC_A,       OnChangeMagnitude)
    ON_EN_CHANGE(IDC_B,       OnChangeMagnitude)
    ON_BN_CLICKED(IDC_ANSWER, OnAnswer)
END_MESSAGE_MAP()
// clang-format on

void CLinearDlg::OnChangeMagnitude()
{
    UpdateData(TRUE);
}

void CLinearDlg::OnAnswer()
{
    UpdateData(TRUE);
    // X waits in a local because the next read of the form also passes through kResults and
    // m_strX. Assigning m_strX only after that read keeps the new answer for UpdateData(FALSE) to
    // show.
    const CString x = ResultText(m_working.Solve().Result("X").value);
    UpdateData(TRUE);
    m_strX = x;
    UpdateData(FALSE);
}
