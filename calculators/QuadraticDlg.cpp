#include "calculators/QuadraticDlg.h"

#include "forms/Bindings.h"
#include "forms/ResultText.h"
#include "forms/SignedValue.h"
#include "res/resource.h"

namespace {
constexpr double kMaxCoefficient = 9999999;
constexpr const char* kNegativeDiscriminant = "Дискриминант меньше нуля!";
} // namespace

CQuadraticDlg::CQuadraticDlg(CWnd* pParent) : CDialog(IDD_QUADRATIC, pParent) {}

CQuadraticDlg::~CQuadraticDlg() = default;

void CQuadraticDlg::DoDataExchange(CDataExchange* pDX)
{
    // clang-format off
    DDX_Text(pDX, IDC_QUAD_A, m_dA);           DDV_MinMaxDouble(pDX, m_dA, 0, kMaxCoefficient);
    DDX_Text(pDX, IDC_QUAD_B, m_dB);           DDV_MinMaxDouble(pDX, m_dB, 0, kMaxCoefficient);
    DDX_Text(pDX, IDC_QUAD_C, m_dC);           DDV_MinMaxDouble(pDX, m_dC, 0, kMaxCoefficient);
    DDX_Radio(pDX, IDC_QUAD_PLUS_A, m_nSignA);
    DDX_Radio(pDX, IDC_QUAD_PLUS_B, m_nSignB);
    DDX_Radio(pDX, IDC_QUAD_PLUS_C, m_nSignC);
    DDX_Text(pDX, IDC_QUAD_X1, m_strX1);
    DDX_Text(pDX, IDC_QUAD_X2, m_strX2);
    // clang-format on
}

// clang-format off
BEGIN_MESSAGE_MAP(CQuadraticDlg, CDialog)
    ON_EN_CHANGE(IDC_QUAD_A,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_QUAD_B,  OnChangeMagnitude)
    ON_EN_CHANGE(IDC_QUAD_C,  OnChangeMagnitude)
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
    const QuadraticRoots roots = SolveQuadratic(
        SignedValue(m_dA, m_nSignA), SignedValue(m_dB, m_nSignB), SignedValue(m_dC, m_nSignC));
    if (roots.negativeDiscriminant) {
        m_strX1 = kNegativeDiscriminant;
        m_strX2 = kNegativeDiscriminant;
        UpdateData(FALSE);
        return;
    }
    const CString x1 = ResultText(roots.x1);
    const CString x2 = ResultText(roots.x2);
    UpdateData(TRUE);
    m_strX1 = x1;
    m_strX2 = x2;
    UpdateData(FALSE);
}

void CQuadraticDlg::OnOK()
{
    m_strX1.Empty();
    m_strX2.Empty();
    UpdateData(FALSE);
    CDialog::OnOK();
}
